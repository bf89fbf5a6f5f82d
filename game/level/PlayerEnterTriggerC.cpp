/*
 * Passes a trigger entry on to the event's subscribers when the entering collider's own object is
 * tagged "Player".
 */
#include "game/level/PlayerEnterTriggerC.h"

#include "engine/core/GameObject.h"

void PlayerEnterTriggerC::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) OnPlayerEnter.Invoke();
}
