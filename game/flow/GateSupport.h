// What the world gates and portals share: who may use them, and the common way through.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <memory>

class PlayerC;
class WorldDatasC;

namespace GateSupport {

// The player's collider: tagged "Player", on an object with a PlayerC; none otherwise.
PlayerC* PlayerOf(engine::Collider& other);
// Plays the sound, puts the gate away and loads `world` behind the world-loading screen;
// `place` puts the player down in the loaded world.
void TeleportTo(engine::Component& gate, const std::shared_ptr<engine::AudioClip>& sound, WorldDatasC* world,
                std::function<void()> place);

} // namespace GateSupport
