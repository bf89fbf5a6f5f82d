#include "game/player/MovingZoneC.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameplayManagerC.h"

void MovingZoneC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    other.gameObject().transform().SetParent(&transform(), true);
}

void MovingZoneC::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    engine::Transform& player = other.gameObject().transform();
    // Only the zone that carries the player lets it go (a climb may have re-parented it already).
    if (player.Parent() != &transform()) return;
    GameplayManagerC* manager = GameplayManagerC::Ins();
    player.SetParent(manager ? &manager->transform() : nullptr, true);
}
