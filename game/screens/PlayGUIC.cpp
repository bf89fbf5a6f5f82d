#include "game/screens/PlayGUIC.h"

#include "game/data/LandDataC.h"
#include "extension/gui/GUIController.h"
#include "game/flow/LandManagerC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/SkinGUIC.h"

void PlayGUIC::SetUp() {
    BaseGUI::SetUp();
    landToken = LandManagerC::OnChangeStandingLand.Subscribe([this](LandDataC* land) { ShowLand(land); });
    isShowing = true;
    if (toggleAlphaButton) toggleAlphaButton->onClick.Subscribe([this] { ToggleAlpha(); });
    if (pauseButton) pauseButton->onClick.Subscribe([this] { OnClickPauseButton(); });
    if (shopButton) shopButton->onClick.Subscribe([this] { OnClickShopButton(); });
}

void PlayGUIC::OnClickPauseButton() { KeloExtension::GUI::GUIController::Ins()->Open<SettingGUIC>(); }

void PlayGUIC::OnClickShopButton() { KeloExtension::GUI::GUIController::Ins()->Open<SkinGUIC>(); }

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
    if (landNameText) landNameText->SetText(land ? land->Name : std::string());
}
