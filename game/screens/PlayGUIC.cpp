/*
 * Keeps the land name on the HUD in step with the land stood on. Changes arrive through an event,
 * while Open reads the present land itself, so the label need not wait for the next change.
 */
#include "game/screens/PlayGUIC.h"

#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"

void PlayGUIC::SetUp() {
    BaseGUI::SetUp();
    landToken = LandManagerC::OnChangeStandingLand.Subscribe([this](LandDataC* land) { ShowLand(land); });
    isShowing = true;
    if (toggleAlphaButton) toggleAlphaButton->onClick.Subscribe([this] { ToggleAlpha(); });
}

void PlayGUIC::ToggleAlpha() {
    isShowing = !isShowing;
    if (engine::CanvasGroup* group = anim ? anim->group() : nullptr) group->alpha = isShowing ? 1.0f : 0.0f;
}

void PlayGUIC::OnDestroy() { LandManagerC::OnChangeStandingLand.Unsubscribe(landToken); }

void PlayGUIC::Open() {
    BaseGUI::Open();
    if (LandManagerC* lands = LandManagerC::Ins()) ShowLand(lands->StandingLand());
}

void PlayGUIC::ShowLand(const LandDataC* land) {
    // With no land the label is cleared, not left at the old name.
    if (landNameText) landNameText->SetText(land ? land->Name : std::string());
}
