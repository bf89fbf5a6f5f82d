/*
 * Drives one audio source through one-shots, loops and volume fades. A one-shot raises a flag that
 * `Update` polls; once the sound is over, the stored callback runs, and for the manager's effects
 * that callback returns the item to the idle queue. Fades share a single routine, so a new fade or
 * an immediate pause cancels the previous one together with its finish callback. The methods that
 * start a sound activate the object first, since recycled items wait inactive.
 */
#include "extension/audio/AudioItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extension/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace KeloExtension::Audio {

engine::AudioSource* AudioItem::Source() {
    if (!source) {
        source = GetComponent<engine::AudioSource>();
        if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    }
    return source.Get();
}

bool AudioItem::IsPlaying() const { return source && source->IsPlaying(); }

void AudioItem::PlaySoundOnce(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) return;
    gameObject().SetActive(true);
    engine::AudioSource* s = Source();
    s->SetVolume(1);
    s->SetLoop(false);
    // Read before the clip is moved into the source, which leaves this pointer empty.
    onceLength = clip->Length();
    s->SetClip(std::move(clip));
    s->SetTime(0);
    s->Play();
    playingOnce = true;
}

bool AudioItem::PlayedThrough() const {
    // Within 0.01 s of the end, or ended (the source reads 0 once it has).
    const engine::AudioSource* src = source.Get();
    if (!src) return true;
    // A source paused 1 s into a 3 s clip is still pending, but one that neither plays nor is
    // paused counts as done, however it got there.
    return std::abs(onceLength - src->Time()) < 0.01f || (!src->IsPlaying() && !src->IsPaused());
}

void AudioItem::Update() {
    if (!playingOnce || !PlayedThrough()) return;
    // Flag and callback are cleared before the call, so whatever the callback starts or registers
    // on this item is not wiped afterwards.
    playingOnce = false;
    std::function<void()> callback = std::move(finished);
    finished = nullptr;
    if (callback) callback();
}

// Like a routine, the watch ends with the object's activity.
void AudioItem::OnDisable() { playingOnce = false; }

void AudioItem::PlaySoundLoop(std::shared_ptr<engine::AudioClip> clip) {
    gameObject().SetActive(true);
    playingOnce = false;
    engine::AudioSource* s = Source();
    s->SetClip(std::move(clip));
    s->SetLoop(true);
    s->SetVolume(1);
    s->Play();
}

void AudioItem::Play() {
    gameObject().SetActive(true);
    Source()->Play();
}

void AudioItem::StopSound() { Source()->Stop(); }

void AudioItem::StopIESmooth() {
    if (ieSmooth) StopCoroutine(ieSmooth);
    ieSmooth = {};
}

void AudioItem::PauseImmedietely() {
    // A fade left running would go on moving the volume set here.
    StopIESmooth();
    Source()->SetVolume(0);
    Source()->Pause();
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    Source()->SetVolume(1);
    Source()->UnPause();
}

void AudioItem::PauseSmoothy(float speed) {
    SmoothVolumn(0, speed, [this] { Source()->Pause(); });
}

void AudioItem::UnpauseSmoothy(float speed) {
    SmoothVolumn(1, speed, [this] { Source()->UnPause(); });
}

void AudioItem::SmoothVolumn(float value, float speed, std::function<void()> finish) {
    StopIESmooth();
    if (!gameObject().ActiveInHierarchy()) return; // an inactive item runs no routine
    ieSmooth = StartCoroutine(IESmooth(value, speed, std::move(finish)));
}

engine::Routine AudioItem::IESmooth(float value, float speed, std::function<void()> finish) {
    while (true) {
        engine::AudioSource* s = Source();
        if (std::abs(s->Volume() - value) <= 0.01f) {
            if (finish) finish();
            co_return;
        }
        // Capped at 1 so a long frame lands on the target instead of overshooting. At speed 4.6 a
        // 0.1 s frame gives 0.46, taking the volume from 1 to 0.54 on its way to 0.
        const float step = std::clamp(speed * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
        s->SetVolume(s->Volume() + (value - s->Volume()) * step);
        co_await engine::NextFrame();
    }
}

void AudioItem::Recyle() {
    if (AudioManager* manager = AudioManager::Ins()) manager->RecycleAudioItem(this);
}

void AudioItem::SetMixer(std::shared_ptr<engine::AudioMixerGroup> group) {
    Source()->SetOutputAudioMixerGroup(std::move(group));
}

void AudioItem::Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance) {
    engine::AudioSource* s = Source();
    s->SetSpatialBlend(1);
    s->SetRolloffMode(mode);
    s->SetMinDistance(minDistance);
    s->SetMaxDistance(maxDistance);
}

void AudioItem::SetNormalSound() { Source()->SetSpatialBlend(0); }

} // namespace KeloExtension::Audio
