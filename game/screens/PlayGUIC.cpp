/*
 * Runs the in-game screen: its buttons open the settings, skin and map screens, and its stage name
 * and flying controls follow events from the land manager and the character. SetUp wires
 * everything once and sets the first state by hand, since events report only later changes. Open
 * refreshes what may differ between openings: land name, tutorial and cheat group.
 */
#include "game/screens/PlayGUIC.h"

#include "api/ads/AdManager.h"
#include "extension/gui/GUIController.h"
#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/screens/MapGUIC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/SkinGUIC.h"

using KeloExtension::GUI::GUIController;

namespace {
// Binds a button to a member function of the screen. A missing button is skipped, so a template
// may leave some out.
template <class F>
void OnTap(const engine::Ref<engine::Button>& button, PlayGUIC* screen, F action) {
    if (!button) return;
    engine::Ref<PlayGUIC> self(screen);
    // The Ref is checked at each click, so a click after the screen is gone does nothing.
    button->onClick.Subscribe([self, action] {
        if (self) (self.Get()->*action)();
    });
}
} // namespace

// The screen is built once and its widgets live as long as it does, so everything is wired at
// creation (the play screen opens in the same frame as it is created).
void PlayGUIC::SetUp() {
    BaseGUI::SetUp();
    if (LandManagerC* lands = LandManagerC::Ins()) OnChangeLand(lands->StandingLand());
    isShowing = true;
    landToken = LandManagerC::OnChangeStandingLand.Subscribe([this](LandDataC* land) { OnChangeLand(land); });
    OnTap(pauseButton, this, &PlayGUIC::OnClickPauseButton);
    OnTap(shopButton, this, &PlayGUIC::OnClickShopButton);
    OnTap(mapButton, this, &PlayGUIC::OnClickMapButton);
    OnTap(toggleAlphaButton, this, &PlayGUIC::ToggleAlpha);
    flyToken = CharacterGraphicC::OnToggleFly.Subscribe([this](bool isFly) { ToggleFly(isFly); });
    // Starts with the normal controls shown and the flying ones hidden, until the first fly event.
    ToggleFly(false);
}

void PlayGUIC::OnDestroy() {
    // Both handlers capture this screen directly, without a Ref, so they must be removed before it
    // goes away.
    LandManagerC::OnChangeStandingLand.Unsubscribe(landToken);
    CharacterGraphicC::OnToggleFly.Unsubscribe(flyToken);
}

void PlayGUIC::Open() {
    BaseGUI::Open();
    if (LandManagerC* lands = LandManagerC::Ins()) OnChangeLand(lands->StandingLand());
    if (tutorial) tutorial->CheckShow();
    const API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (cheatGroup) cheatGroup->SetActive(ads && ads->IsCheating);
}

void PlayGUIC::ToggleAlpha() {
    isShowing = !isShowing;
    // Only the group's alpha changes here; no object is deactivated, and a second call brings the
    // screen back.
    if (engine::CanvasGroup* group = anim ? anim->group() : nullptr) group->alpha = isShowing ? 1.0f : 0.0f;
}

void PlayGUIC::ToggleFly(bool isFly) {
    if (flyGroup) flyGroup->SetActive(isFly);
    if (normalGroup) normalGroup->SetActive(!isFly);
}

void PlayGUIC::OnChangeLand(const LandDataC* land) {
    // A null land, as when the player stands on none, clears the name.
    if (stageText) stageText->SetText(land ? land->Name : std::string());
}

void PlayGUIC::OnClickPauseButton() { GUIController::Ins()->Open<SettingGUIC>(); }

void PlayGUIC::OnClickShopButton() { GUIController::Ins()->Open<SkinGUIC>(); }

void PlayGUIC::OnClickMapButton() { GUIController::Ins()->Open<MapGUIC>(); }
