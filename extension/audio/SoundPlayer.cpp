#include "extension/audio/SoundPlayer.h"

#include "engine/core/Time.h"
#include "extension/audio/AudioManager.h"

namespace KeloExtension::Audio {

SoundPlayer& SoundPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    const float now = engine::Time::UnscaledTime();
    // With a delay of 0.1 and a last play at 5.0, a request at 5.05 is dropped and one at 5.2
    // plays and becomes the new reference.
    if (now > lastTimePlaySound + delayTime) {
        lastTimePlaySound = now;
        if (AudioManager* manager = AudioManager::Ins()) manager->PlaySFX(clip);
    }
    return *this;
}

} // namespace KeloExtension::Audio
