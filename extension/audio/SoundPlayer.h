// Spaces repeated plays of one clip: a request within `delayTime` seconds (real time) of the last
// one that played is dropped.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace KeloExtension::Audio {

class SoundPlayer {
public:
    explicit SoundPlayer(float delayTime) : delayTime(delayTime) {}

    SoundPlayer& PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    SoundPlayer& SetTimeDelay(float value) {
        delayTime = value;
        return *this;
    }

    float lastTimePlaySound = 0;
    float delayTime;
};

} // namespace KeloExtension::Audio
