/*
 * Finds its collider on waking and, when the player enters, plays the effects and hides the guide.
 */
#include "game/flow/DestinationC.h"

#include "extension/audio/AudioManager.h"

void DestinationC::Awake() { _collider = GetComponent<engine::Collider>(); }

void DestinationC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (reachParticle) reachParticle->Play();
    if (guide) guide->SetActive(false);
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && reachSound) audio->PlaySFX(reachSound);
    // With the collider off, the trigger does not fire again, so the goal counts once.
    if (_collider) _collider->SetEnabled(false);
}
