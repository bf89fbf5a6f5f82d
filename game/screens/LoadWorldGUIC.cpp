/*
 * Turns the fractions sent by LandManagerC's static progress event into the percentage text, from
 * SetUp until OnDestroy drops the subscription.
 */
#include "game/screens/LoadWorldGUIC.h"

#include "game/flow/LandManagerC.h"

#include <cmath>
#include <cstdio>

void LoadWorldGUIC::SetUp() {
    BaseGUI::SetUp();
    progressToken = LandManagerC::OnUpdateLoadingProgress.Subscribe([this](float p) { UpdateLoadPercent(p); });
}

void LoadWorldGUIC::OnDestroy() { LandManagerC::OnUpdateLoadingProgress.Unsubscribe(progressToken); }

void LoadWorldGUIC::Open() {
    BaseGUI::Open();
    // Clears the figure left by an earlier load before the first progress event arrives.
    UpdateLoadPercent(0);
}

void LoadWorldGUIC::UpdateLoadPercent(float percent) {
    if (loadingPercent) loadingPercent->SetText("Loading: " + PercentText(percent) + "%");
}

std::string LoadWorldGUIC::PercentText(float percent) {
    // Hundredths, ties to even, from the value as a double so 1/3 reads 33.33.
    const double hundredths = std::nearbyint(static_cast<double>(percent) * 10000.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The dot stops the zero trimming above, so 100.00 becomes "100." and then "100", never "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
