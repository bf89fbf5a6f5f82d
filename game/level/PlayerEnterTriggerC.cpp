#include "game/level/PlayerEnterTriggerC.h"

#include "engine/core/GameObject.h"

void PlayerEnterTriggerC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (++boxesHoldingPlayer == 1) OnPlayerEnter.Invoke();
}

void PlayerEnterTriggerC::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && boxesHoldingPlayer > 0) --boxesHoldingPlayer;
}

// A switched-off volume hears no exits: it starts empty when it is switched on again.
void PlayerEnterTriggerC::OnDisable() { boxesHoldingPlayer = 0; }
