/*
 * Places and activates the player from Start, falling back to this object's own transform without
 * a start point.
 */
#include "game/flow/SelectWorldMapC.h"

#include "game/flow/GameplayManagerC.h"
#include "game/player/PlayerC.h"

void SelectWorldMapC::Start() {
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    if (!player) return;
    player->SetPosition(startPoint ? startPoint->transform() : transform());
    player->SetIsActivated(true);
}
