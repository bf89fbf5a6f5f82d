/*
 * Hands out audio items, routes them to mixer groups and keeps the mixer's levels equal to the
 * saved settings. A play request takes an idle item or builds one, sets its group and starts it;
 * effects register a callback that returns the item when the sound is over, while callers of
 * `PlaySound` and `PlayWorldSound` get the item and decide when to hand it back. Music stays on
 * `bgAudioItem`, which a cross-fade replaces with a second item. `Start` links the settings events
 * to the mixer, `Update` lowers the music while the time scale is zero, and `OnDestroy` undoes the
 * subscriptions.
 */
#include "extension/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extension/audio/AudioUltilities.h"
#include "extension/audio/KeloAudioSettings.h"

#include <algorithm>
#include <cmath>

namespace KeloExtension::Audio {

std::shared_ptr<engine::AudioMixer> AudioManager::CreateGameMixer() {
    auto mixer = engine::AudioMixer::Create("GameMixer");
    mixer->ExposeVolume("MasterVolume", mixer->Master());
    mixer->ExposeVolume("BgMusicVolume", mixer->AddGroup("BgMusic"));
    auto sfx = mixer->AddGroup("Sfx");
    mixer->ExposeVolume("SfxVolume", sfx);
    // Being a child of the effects group, it needs no exposed volume of its own.
    mixer->AddGroup(WorldGroupName, sfx)->SetFollowsTimeScale(true);
    return mixer;
}

// Creates the default mixer on first use, so a mixer assigned to `mainMixer` before then is kept.
engine::AudioMixer& AudioManager::Mixer() {
    if (!mainMixer) mainMixer = CreateGameMixer();
    return *mainMixer;
}

void AudioManager::Start() {
    stateToken = KeloAudioSettings::OnChangeAudioState.Subscribe([this](AudioMixerGroupType type) {
        engine::Log::Debug("OnChange audio state");
        ResetMixerVolumn(type);
    });
    volumeToken = KeloAudioSettings::OnChangeAudioVolumn.Subscribe([this](AudioMixerGroupType type) { ResetMixerVolumn(type); });
    // The defaults go in before the three resets below, because a channel with no saved level
    // reads its default.
    KeloAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
    KeloAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
    ResetMixerVolumn(AudioMixerGroupType::Master);
    ResetMixerVolumn(AudioMixerGroupType::BgMusic);
    ResetMixerVolumn(AudioMixerGroupType::SFX);
}

void AudioManager::Update() {
    // The group is looked up again when the mixer has been replaced, since the cached one belongs
    // to the old mixer.
    if (!musicGroup || musicMixer != &Mixer()) {
        musicMixer = &Mixer();
        musicGroup = musicMixer->FindGroup(AudioUltilities::GetMixerGroupName(AudioMixerGroupType::BgMusic));
    }
    if (!musicGroup) return;
    const float target = engine::Time::TimeScale() <= 0 ? std::clamp(pauseMusicDuck, 0.0f, 1.0f) : 1.0f;
    const float duck = musicGroup->Duck();
    if (duck == target) return;
    // Eased, a quarter of a second or so either way, so the drop is felt rather than heard as a cut.
    const float step = std::clamp(8.0f * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    // Within 0.01 the level snaps to the target, which lets the equality test above end the
    // easing. From 1 toward 0.6, a frame of 0.025 s gives a step of 0.2 and a level of 0.92.
    musicGroup->SetDuck(std::abs(target - duck) < 0.01f ? target : duck + (target - duck) * step);
}

void AudioManager::OnDestroy() {
    // The events are static and outlive this object, and their handlers hold `this`, so both must
    // be removed here.
    KeloAudioSettings::OnChangeAudioState.Unsubscribe(stateToken);
    KeloAudioSettings::OnChangeAudioVolumn.Unsubscribe(volumeToken);
    Singleton<AudioManager>::OnDestroy();
}

void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    SetMixerVolume(type, KeloAudioSettings::GetVolumn(type));
}

void AudioManager::SetMixerVolume(AudioMixerGroupType mixerType, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(mixerType), value);
}

void AudioManager::SetMixerVolume(const std::string& key, float value) {
    // Levels are linear and the mixer takes decibels: 1 becomes about 0 dB and 0.5 about -6 dB.
    if (!Mixer().SetFloat(key, AudioUltilities::GetDbValue(value)))
        engine::Log::Warning("[Audio Manager] the mixer has no parameter \"" + key + "\"");
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetMixerGroup(AudioMixerGroupType mixerType) {
    const std::string name = AudioUltilities::GetMixerGroupName(mixerType);
    auto group = Mixer().FindGroup(name);
    if (!group) engine::Log::Warning("[Audio Manager] the mixer has no group \"" + name + "\"");
    return group;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetWorldGroup() {
    if (auto group = Mixer().FindGroup(WorldGroupName)) return group;
    return GetMixerGroup(AudioMixerGroupType::SFX);
}

// Queue entries whose item no longer exists are dropped on the way. An item from the queue is
// still inactive; starting a sound on it activates it.
AudioItem* AudioManager::GetAudioItem() {
    while (!UnuseAudioItems.empty()) {
        engine::Ref<AudioItem> item = UnuseAudioItems.front();
        UnuseAudioItems.pop_front();
        if (item) return item.Get();
    }
    AudioItem* item = nullptr;
    if (audioItemPrefab) {
        item = engine::Instantiate(*audioItemPrefab, &transform());
    } else {
        engine::GameObject* object = engine::GameObject::Create("AudioItem", &transform());
        object->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        item = object->AddComponent<AudioItem>();
    }
    return item;
}

// The item must not be used by its former holder after this, as the next request may take it. The
// queue does not look for duplicates, so hand an item back once per use.
void AudioManager::RecycleAudioItem(AudioItem* item) {
    if (!item) return;
    UnuseAudioItems.push_back(item);
    // Ends a running fade and restores volume 1 and the unpaused state, so the next user does not
    // inherit a silent or paused source.
    item->UnpauseImmedietely();
    item->transform().SetParent(&transform());
    item->gameObject().SetActive(false);
}

AudioItem* AudioManager::PlaySound(const Clip& clip, AudioMixerGroupType mixerType, bool isLoop) {
    if (!clip) return nullptr;
    return PlayOn(clip, GetMixerGroup(mixerType), isLoop);
}

AudioItem* AudioManager::PlayWorldSound(const Clip& clip, bool isLoop) {
    if (!clip) return nullptr;
    return PlayOn(clip, GetWorldGroup(), isLoop);
}

AudioItem* AudioManager::PlayOn(const Clip& clip, std::shared_ptr<engine::AudioMixerGroup> group, bool isLoop) {
    AudioItem* item = GetAudioItem();
    // The group first, so the sound starts on its channel.
    item->SetMixer(std::move(group));
    if (isLoop) item->PlaySoundLoop(clip);
    else item->PlaySoundOnce(clip);
    return item;
}

void AudioManager::PlaySFX(const Clip& clip) {
    if (!clip) return;
    // Never null here, because the clip was checked above. The callback can be set after the
    // start, since the end of the sound is only noticed in the item's `Update`.
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    // The item runs its own callback, so it is alive then; two pointers fit the callback's own room.
    item->OnCompleted([this, item] { RecycleAudioItem(item); });
}

void AudioManager::PlaySFX(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) PlaySFX(clip);
}

void AudioManager::PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }

void AudioManager::Play3DSFX(const Clip& clip, const engine::Vector3& position, float maxDistance,
                             engine::AudioRolloffMode mode) {
    if (!clip) return;
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    item->transform().SetPosition(position);
    item->Set3DSound(mode, 0, maxDistance);
    item->OnCompleted([this, item] {
        // The spatial blend stays on the source between uses, so it is reset before another sound
        // takes the item.
        item->SetNormalSound();
        RecycleAudioItem(item);
    });
}

void AudioManager::PlayDelaySFX(const Clip& clip, float timeDelay) {
    if (!clip) return;
    // The spacing is set after the play request, so it governs the next one. With 0.5 passed on
    // the first call, that call is tested against 0.1 s and the second against 0.5 s.
    GetSoundPlayer(clip->GetInstanceID()).PlaySound(clip).SetTimeDelay(timeDelay);
}

// `try_emplace` builds a player only for a new id, so a known clip keeps its last play time and
// spacing. The reference stays valid as the map grows.
SoundPlayer& AudioManager::GetSoundPlayer(int id) { return soundPlayers.try_emplace(id, 0.1f).first->second; }

void AudioManager::ChangeBGMusic(const Clip& clip, bool overrideClip) {
    if (!clip) return;
    if (clip->GetInstanceID() == playingBGMusicID && !overrideClip) return;
    playingBGMusicID = clip->GetInstanceID();
    // The existing item is reused and keeps its mixer group, so the new clip replaces the old one
    // without a fade.
    if (bgAudioItem) bgAudioItem->PlaySoundLoop(clip);
    else bgAudioItem = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
}

void AudioManager::CrossFadeBGMusic(const Clip& clip, float seconds) {
    if (!clip) return;
    // Written as a negated comparison so that a NaN duration also takes the immediate switch.
    if (!bgAudioItem || !(seconds > 0)) {
        ChangeBGMusic(clip, false);
        return;
    }
    if (clip->GetInstanceID() == playingBGMusicID) return;
    playingBGMusicID = clip->GetInstanceID();
    // The fade eases by a share of what is left each frame; within 1 % after about 4.6 / speed.
    const float speed = 4.6f / seconds;
    engine::Ref<AudioItem> old = bgAudioItem;
    AudioItem* next = GetAudioItem();
    next->gameObject().SetActive(true);
    next->SetMixer(GetMixerGroup(AudioMixerGroupType::BgMusic));
    engine::AudioSource* source = next->Source();
    source->SetVolume(0); // silent before it starts, so the first mixed samples do not blare
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    next->SmoothVolumn(1, speed, nullptr);
    // The new item becomes the current music before the old one fades, so pause and replay calls
    // during the fade act on the new music.
    bgAudioItem = next;
    old->SmoothVolumn(0, speed, [this, old] {
        if (!old) return;
        // Stopped first, because recycling sets the volume back to 1 and the old music would be
        // heard again.
        old->StopSound();
        RecycleAudioItem(old.Get());
    });
}

void AudioManager::PauseBGMusic() {
    if (bgAudioItem) bgAudioItem->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (bgAudioItem) bgAudioItem->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    if (!bgAudioItem) return;
    // A pause leaves the volume at 0 and `Play` does not change it, so the volume is restored
    // first.
    bgAudioItem->UnpauseImmedietely();
    bgAudioItem->Play();
}

} // namespace KeloExtension::Audio
