/*
 * Adds acceleration times frame time to the player's `envForce` on each stay callback: at 10 m/s²
 * and a 0.02 s step, 0.2 per call.
 */
#include "game/player/EnvironmentForceC.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerC.h"

void EnvironmentForceC::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerC* player = other.gameObject().GetComponent<PlayerC>();
    if (!player) return;
    player->envForce += transform().Forward() * constForce * engine::Time::DeltaTime();
    // Clears upward speed as well as falling speed.
    if (removePlayerGravity) player->charVelocity.y = 0;
}
