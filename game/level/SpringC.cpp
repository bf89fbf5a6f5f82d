/*
 * Launches the player, then plays the pad's animation if it has one and the cue that LaunchCue,
 * which subclasses may override, returns.
 */
#include "game/level/SpringC.h"

#include "extension/animation/SpringAnimation.h"
#include "game/flow/GameFeelC.h"
#include "game/player/PlayerC.h"

void SpringC::Start() { anim = GetComponent<KeloExtension::Animation::SpringAnimation>(); }

void SpringC::PlayerEnter(PlayerC& player) {
    player.SupperJump(force);
    if (anim) anim->Play();
    GameFeelC::Play(LaunchCue(), transform().Position());
}
