/*
 * Hides the coin when an object tagged "Player" touches it, even without a sound set.
 */
#include "game/level/CoinC.h"

#include "extension/audio/AudioManager.h"

void CoinC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    gameObject().SetActive(false);
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && collectSound) audio->PlaySFX(collectSound);
}
