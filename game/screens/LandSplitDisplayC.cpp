#include "game/screens/LandSplitDisplayC.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/RaceClockC.h"
#include "game/race/RaceTime.h"

#include <cmath>
#include <string_view>

namespace {

// A label that is not a time is set again only when it changes: made anew each tenth of a second,
// one longer than a short string's inline room cost a heap allocation every time.
void ShowLabel(engine::Text& text, std::string_view label) {
    if (text.text() != label) text.SetText(std::string(label));
}

} // namespace

void LandSplitDisplayC::Start() {
    startToken = RaceClockC::OnLandStarted.Subscribe([this](LandDataC*) {
        if (resultLeft <= 0) shownTenths = -1;
    });
    abandonToken = RaceClockC::OnLandAbandoned.Subscribe([this] { shownTenths = -1; });
    finishToken = RaceClockC::OnFinished.Subscribe([this](const RaceResult& result) {
        if (result.scope == RaceScope::Land) ShowResult(result);
    });
    SetShown(false);
}

void LandSplitDisplayC::OnDestroy() {
    RaceClockC::OnLandStarted.Unsubscribe(startToken);
    RaceClockC::OnLandAbandoned.Unsubscribe(abandonToken);
    RaceClockC::OnFinished.Unsubscribe(finishToken);
}

void LandSplitDisplayC::Update() {
    if (resultLeft > 0) {
        resultLeft -= engine::Time::DeltaTime();
        if (resultLeft > 0) return;
        shownTenths = -1;
    }
    const RaceClockC* clock = RaceClockC::Ins();
    if (!clock || !clock->IsTimingLand()) {
        SetShown(false);
        return;
    }
    ShowRunning();
}

void LandSplitDisplayC::ShowRunning() {
    const RaceClockC& clock = *RaceClockC::Ins();
    const float time = clock.LandTime();
    const std::optional<float> best = clock.LandBest();
    const std::optional<float> split = clock.LiveSplit();
    const GhostRunnerC* ghost = clock.ghost.Get();
    const bool raced = ghost && split;
    // Against the ghost where the player is when one is raced, else against the best's time.
    const bool ahead = split ? *split <= 0 : !best || time <= *best;
    // Raised every frame: the texts change only when the tenths they show do.
    const long long tenths = static_cast<long long>(std::floor(time * 10.0f));
    const long long splitTenths = split ? static_cast<long long>(std::floor(*split * 10.0f)) : 0;
    if (tenths == shownTenths && splitTenths == shownSplitTenths && ahead == shownAhead) return;
    shownTenths = tenths;
    shownSplitTenths = splitTenths;
    shownAhead = ahead;
    SetShown(true);
    const engine::Color color = !best && !raced ? normalColor : ahead ? aheadColor : behindColor;
    if (timeText) {
        timeText->SetText(RaceTime::Text(time));
        timeText->color = color;
    }
    if (!bestText) return;
    // Short enough to need no heap allocation: the split, then the raced ghost's time.
    if (raced) bestText->SetText(RaceTime::Split(*split) + " / " + RaceTime::Text(ghost->Ghost().seconds));
    else if (best) bestText->SetPattern("BEST {0}", {RaceTime::Text(*best)});
    else if (ghost && ghost->IsPlaying() && ghost->Kind() == GhostKind::Guide) ShowLabel(*bestText, "FOLLOW THE GUIDE");
    else ShowLabel(*bestText, "NO BEST YET");
    bestText->color = raced ? color : normalColor;
}

void LandSplitDisplayC::ShowResult(const RaceResult& result) {
    resultLeft = resultSeconds;
    SetShown(true);
    const std::optional<float> split = result.Split();
    const engine::Color color = result.newBest ? newBestColor : behindColor;
    if (timeText) {
        timeText->SetText(RaceTime::Text(result.seconds));
        timeText->color = color;
    }
    if (bestText) {
        if (result.newBest && split) bestText->SetPattern("NEW BEST! {0}", {RaceTime::Split(*split)});
        else if (result.newBest) bestText->SetText("NEW BEST!");
        else bestText->SetPattern("{0} BEHIND", {RaceTime::Split(split.value_or(0))});
        bestText->color = color;
    }
    if (result.newBest && panel) {
        engine::Transform& t = panel->transform();
        pop.Kill();
        t.SetLocalScale({1.3f, 1.3f, 1});
        pop = engine::tween::DOScale(t, 1.0f, 0.45f).SetEase(engine::tween::Ease::OutBack).SetTarget(*this);
    }
}

void LandSplitDisplayC::SetShown(bool shown) {
    if (panel && panel->ActiveSelf() != shown) panel->SetActive(shown);
}
