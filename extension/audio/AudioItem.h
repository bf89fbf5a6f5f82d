// One reusable player of a sound, owned by the audio manager: plays a one-shot (and reports
// when it has played through) or a loop, fades its volume on real time, and is handed back to the
// manager's idle queue when done.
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
    // Runs once when the current one-shot has played through.
    void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
    // Hands the item back to the audio manager.
    void Recyle();
    void SetMixer(std::shared_ptr<engine::AudioMixerGroup> group);
    void Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound();

    engine::Ref<engine::AudioSource> source;
    std::function<void()> finished;
    engine::Coroutine ieSmooth;

private:
    engine::Routine IEPlayOnce(std::shared_ptr<engine::AudioClip> clip);
    engine::Routine IESmooth(float value, float speed, std::function<void()> finish);
};

ENGINE_SERIALIZABLE(AudioItem);

} // namespace KeloExtension::Audio
