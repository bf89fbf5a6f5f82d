/*
 * Recognises the player among colliders and takes it through a gate, leaving the world change
 * itself to LandManagerC.
 */
#include "game/flow/GateSupport.h"

#include "engine/core/GameObject.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameFeelC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"

namespace GateSupport {

PlayerC* PlayerOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return nullptr;
    return other.gameObject().GetComponent<PlayerC>();
}

void TeleportTo(engine::Component& gate, const std::shared_ptr<engine::AudioClip>& sound, WorldDatasC* world,
                std::function<void()> place) {
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && sound) audio->PlaySFX(sound);
    // The cue is played while the gate is still active, at its position.
    GameFeelC::Play(FeelCue::Portal, gate.transform().Position());
    gate.gameObject().SetActive(false);
    // The load runs as a coroutine of LandManagerC, not of the gate that has just been
    // deactivated; `place` is called before the player is activated again.
    if (LandManagerC* lands = LandManagerC::Ins()) lands->Load(world, true, std::move(place));
}

} // namespace GateSupport
