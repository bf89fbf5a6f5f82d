#include "game/screens/PlayGUIC.h"

#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"

void PlayGUIC::SetUp() {
    BaseGUI::SetUp();
    landToken = LandManagerC::OnChangeStandingLand.Subscribe([this](LandDataC* land) { ShowLand(land); });
}

void PlayGUIC::OnDestroy() { LandManagerC::OnChangeStandingLand.Unsubscribe(landToken); }

void PlayGUIC::Open() {
    BaseGUI::Open();
    if (LandManagerC* lands = LandManagerC::Ins()) ShowLand(lands->StandingLand());
}

void PlayGUIC::ShowLand(const LandDataC* land) {
    if (landNameText) landNameText->SetText(land ? land->Name : std::string());
}
