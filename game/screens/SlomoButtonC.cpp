/*
 * A tap changes only the gameplay manager's flag; the sprite follows through the UpdateSlomotion
 * subscription, which OnDestroy ends.
 */
#include "game/screens/SlomoButtonC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameplayManagerC.h"

void SlomoButtonC::Start() {
    slomoToken = GameplayManagerC::UpdateSlomotion.Subscribe([this](bool on) { Active(on); });
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<SlomoButtonC> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->Click();
        });
    }
    const GameplayManagerC* gameplay = GameplayManagerC::Ins();
    // The event reports later changes only, so the state in force now is read once here. With no
    // manager the button shows as off.
    Active(gameplay && gameplay->IsSlowmotion());
}

void SlomoButtonC::OnDestroy() { GameplayManagerC::UpdateSlomotion.Unsubscribe(slomoToken); }

void SlomoButtonC::Active(bool value) {
    if (graphicImage) graphicImage->sprite = value ? activeSprite : disableSprite;
}

void SlomoButtonC::Click() {
    if (GameplayManagerC* gameplay = GameplayManagerC::Ins()) gameplay->SetIsSlowmotion(!gameplay->IsSlowmotion());
}
