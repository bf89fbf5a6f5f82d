/*
 * Opens the gift screen on the player's touch and fills it from virtual getters, so subclasses
 * supply the reward.
 */
#include "game/level/GetPointC.h"

#include "extension/gui/GUIController.h"
#include "game/screens/GiftGUIC.h"

void GetPointC::Start() { Init(); }

void GetPointC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GiftGUIC* gift = KeloExtension::GUI::GUIController::Ins()->Open<GiftGUIC>();
    if (!gift) return;
    // The screen may outlast this point, hence the checked reference.
    engine::Ref<GetPointC> self(this);
    gift->SetUp(ID(), Name(), Description(), Price(), Avatar(), true, [self] {
        if (self) self->Get();
    });
}

void GetPointC::SetShown(bool shown) {
    if (main) main->SetActive(shown);
}
