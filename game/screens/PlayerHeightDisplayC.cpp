/*
 * Turns the height events of the player into a label, comparing each truncated value with the last
 * one written.
 */
#include "game/screens/PlayerHeightDisplayC.h"

#include "engine/math/Saturating.h"
#include "game/player/PlayerC.h"

#include <string>

void PlayerHeightDisplayC::Start() {
    heightToken = PlayerC::OnUpdateHeight.Subscribe([this](float value) { UpdateHeight(value); });
}

void PlayerHeightDisplayC::OnDestroy() { PlayerC::OnUpdateHeight.Unsubscribe(heightToken); }

void PlayerHeightDisplayC::UpdateHeight(float value) {
    if (!heightText) return;
    const int metres = engine::math::TruncateToInt32(value);
    // Raised every frame: rebuild the text only when the whole number changes.
    if (hasShown && metres == shown) return;
    shown = metres;
    // Lets a first height of 0 through, which would otherwise equal the initial shown and leave
    // the text unset.
    hasShown = true;
    heightText->SetText(std::to_string(metres) + "m");
}
