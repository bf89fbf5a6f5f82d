/*
 * Holds one looping world sound while the component is enabled: enabling starts it unless one is
 * already held, and disabling stops it, hands it back and clears the reference.
 */
#include "game/player/VehicleHumC.h"

#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"

using KeloExtension::Audio::AudioManager;

bool VehicleHumC::IsHumming() const { return item && item->IsPlaying(); }

void VehicleHumC::OnEnable() {
    AudioManager* audio = AudioManager::Ins();
    if (!audio || !clip || item) return;
    item = audio->PlayWorldSound(clip, true);
    if (item && item->Source()) item->Source()->SetVolume(volume);
}

void VehicleHumC::OnDisable() {
    if (!item) return;
    item->StopSound();
    item->Recyle();
    item = nullptr;
}
