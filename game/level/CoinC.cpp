/*
 * Hides the coin when the player touches it, then plays the pickup cue and, if one is set, the
 * collect sound.
 */
#include "game/level/CoinC.h"

#include "extension/audio/AudioManager.h"
#include "game/flow/GameFeelC.h"

void CoinC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    gameObject().SetActive(false);
    GameFeelC::Play(FeelCue::Coin, transform().Position());
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && collectSound) audio->PlaySFX(collectSound);
}
