/*
 * Keeps a count of the colliders the player overlaps, so the event fires only on the step from 0
 * to 1.
 */
#include "game/level/PlayerEnterTriggerC.h"

#include "engine/core/GameObject.h"

void PlayerEnterTriggerC::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && ++inside == 1) OnPlayerEnter.Invoke();
}

void PlayerEnterTriggerC::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && inside > 0) --inside;
}
