/*
 * Sets the picture, price and reward ID once at start, then follows the booster state event. A
 * successful reward only asks BoosterManagerC to use the booster; the button changes its look when
 * the event comes back through OnUpdateState, which also starts the countdown.
 */
#include "game/screens/BoosterButtonC.h"

#include "engine/ui/SpriteResources.h"
#include "game/flow/BoosterManagerC.h"

#include <string>

void BoosterButtonC::Start() {
    if (booster && avatarImage && !booster->Avatar.IsEmpty())
        avatarImage->sprite = engine::SpriteResources::LoadSprite(booster->Avatar.path);
    stateToken = BoosterManagerC::OnUpdateBoosterState.Subscribe([this](BoosterC* changed, bool value) { OnUpdateState(changed, value); });
    ToggleUse(false);
    if (!rewardButton) return;
    rewardButton->OnGetSucess = [this] { OnClickUse(); };
    rewardButton->SetID("use_booster_" + (booster ? booster->ID : std::string()));
    rewardButton->SetPrice(booster ? booster->Price : 0);
}

void BoosterButtonC::OnDestroy() { BoosterManagerC::OnUpdateBoosterState.Unsubscribe(stateToken); }

void BoosterButtonC::ToggleUse(bool value) {
    isUse = value;
    if (bgImage) bgImage->sprite = value ? useBG : normalBG;
    if (useGroup) useGroup->SetActive(value);
    if (unuseGroup) unuseGroup->SetActive(!value);
    // Locked while in use, so the booster cannot be bought again until it ends.
    if (rewardButton) rewardButton->SetInteractable(!value);
}

void BoosterButtonC::OnUpdateState(BoosterC* changed, bool value) {
    // The event is shared by all boosters. They are matched by ID, not by pointer, so another
    // object with the same ID counts too.
    if (!booster || !changed || !changed->HasSameID(*booster)) return;
    ToggleUse(value);
    if (value && countDown) countDown->CountDown(static_cast<float>(booster->TimeUse));
}

void BoosterButtonC::OnClickUse() {
    if (BoosterManagerC* manager = BoosterManagerC::Ins()) manager->UseBooster(booster);
}
