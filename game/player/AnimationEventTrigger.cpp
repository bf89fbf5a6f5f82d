/*
 * Passes clip events whose function is "PatchEvent" to the observer by name.
 */
#include "game/player/AnimationEventTrigger.h"

void AnimationEventTrigger::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == "PatchEvent") PatchEvent(event.stringParameter);
}
