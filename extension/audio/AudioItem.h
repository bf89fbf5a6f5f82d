// One reusable player of a sound, owned by the audio manager: plays a one-shot (and reports
// when it has played through) or a loop, fades its volume on real time, and is handed back to the
// manager's idle queue when done. A one-shot is watched from `Update` rather than by a routine of
// its own, so that playing one allocates nothing.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace KeloExtension::Audio {

class AudioItem : public engine::Component {
public:
    AudioItem() = default;
    AudioItem(const AudioItem& other) : engine::Component(other) {}

    // The audio source on the same object (added if the object has none), fetched once.
    engine::AudioSource* Source();
    // False until the source has been fetched; then whether it plays.
    bool IsPlaying() const;

    void PlaySoundOnce(std::shared_ptr<engine::AudioClip> clip);
    void PlaySoundLoop(std::shared_ptr<engine::AudioClip> clip);
    void Play();
    void StopSound();
    void PauseImmedietely();
    void UnpauseImmedietely();
    void PauseSmoothy(float speed);
    void UnpauseSmoothy(float speed);
    // Eases the volume toward `value` each frame by `speed` × real frame time of the remaining
    // difference; `finish` runs once it is within 0.01.
    void SmoothVolumn(float value, float speed, std::function<void()> finish);
    void StopIESmooth();
    // Runs once when the current one-shot has played through. Keep the captures small (two
    // pointers at most) and the callback is stored without an allocation.
    void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
    // Hands the item back to the audio manager.
    void Recyle();
    void SetMixer(std::shared_ptr<engine::AudioMixerGroup> group);
    void Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound();

    void Update() override;
    void OnDisable() override;

    engine::Ref<engine::AudioSource> source;
    std::function<void()> finished;
    engine::Coroutine ieSmooth;

private:
    bool PlayedThrough() const;
    engine::Routine IESmooth(float value, float speed, std::function<void()> finish);

    float onceLength = 0; // seconds of the one-shot being watched
    bool playingOnce = false;
};

ENGINE_SERIALIZABLE(AudioItem);

} // namespace KeloExtension::Audio
