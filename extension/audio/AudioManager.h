// The game's sound: background music on one long-lived looping item, sound effects on reusable
// items taken from a first-in first-out idle queue, and the mixer's channel volumes kept in step
// with the player's saved switches and volumes. Sounds of the game's world that go on by themselves
// (engine hums, wind) play on the effects channel's "World" group, which stands still with the
// game's clock: under a pause screen they hold and resume where they were, while music, interface
// clicks and one-shot effects (short, and often the cue that opened the screen) go on, the music a
// little lower.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RingQueue.h"
#include "engine/math/Math.h"
#include "extension/Singleton.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioMixerGroupType.h"
#include "extension/audio/SoundPlayer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace KeloExtension::Audio {

class AudioManager : public Singleton<AudioManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlaySFX(const Clip& clip);
    void PlaySFX(const std::vector<Clip>& clips);
    void PlayButtonClickSFX();
    void Play3DSFX(const Clip& clip, const engine::Vector3& position, float maxDistance, engine::AudioRolloffMode mode);
    // Dropped when the same clip played within the spacing given on the previous call for it
    // (0.1 s for the first).
    void PlayDelaySFX(const Clip& clip, float timeDelay);
    // Null when the clip is empty.
    AudioItem* PlaySound(const Clip& clip, AudioMixerGroupType mixerType, bool isLoop);
    // As `PlaySound` on the effects channel, routed to the group of the game's world.
    AudioItem* PlayWorldSound(const Clip& clip, bool isLoop);

    // Does not restart the music already playing unless `overrideClip`.
    void ChangeBGMusic(const Clip& clip, bool overrideClip);
    // Switches the music to `clip` over `seconds` of real time: the new loop fades in from
    // silence while the old one fades out and goes back to the idle queue. The same clip already
    // playing changes nothing; before any music it starts as `ChangeBGMusic` does.
    void CrossFadeBGMusic(const Clip& clip, float seconds);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();

    AudioItem* GetAudioItem();
    void RecycleAudioItem(AudioItem* item);

    // The first group of the mixer named after the channel; null (with one log line) if missing.
    std::shared_ptr<engine::AudioMixerGroup> GetMixerGroup(AudioMixerGroupType mixerType);
    // The "World" group; the effects group when the mixer has none (its sounds then go on under a
    // pause screen).
    std::shared_ptr<engine::AudioMixerGroup> GetWorldGroup();
    void SetMixerVolume(AudioMixerGroupType mixerType, float value);
    void SetMixerVolume(const std::string& key, float value);
    void ResetMixerVolumn(AudioMixerGroupType type);
    SoundPlayer& GetSoundPlayer(int id);

    // The mixer the game uses when none is given: "Master" with "BgMusic" and "Sfx" under it,
    // exposed as "MasterVolume", "BgMusicVolume" and "SfxVolume", and "World" under "Sfx" (so the
    // effects volume applies to it), following the game's clock.
    static std::shared_ptr<engine::AudioMixer> CreateGameMixer();

    std::shared_ptr<engine::AudioMixer> mainMixer;
    // An object carrying an `AudioItem`; items are copies of it. Without one, items are plain
    // objects with an `AudioItem` and an `AudioSource`.
    engine::Ref<AudioItem> audioItemPrefab;
    float defaultBGMusicVolume = 1;
    float defaultSfxVolume = 1;
    Clip buttonClickAudio;
    // The music's level while the game stands still (a pause screen), as a share of its volume;
    // it eases there and back on real time.
    float pauseMusicDuck = 0.6f;
    int32_t playingBGMusicID = 0;
    engine::Ref<AudioItem> bgAudioItem;
    engine::RingQueue<engine::Ref<AudioItem>> UnuseAudioItems;
    std::unordered_map<int32_t, SoundPlayer> soundPlayers;

    static void Describe(engine::FieldList& f) {
        f.field("audioItemPrefab", &AudioManager::audioItemPrefab)
            .field("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume).Range(0, 1)
            .field("defaultSfxVolume", &AudioManager::defaultSfxVolume).Range(0, 1)
            .field("buttonClickAudio", &AudioManager::buttonClickAudio)
            .field("pauseMusicDuck", &AudioManager::pauseMusicDuck).Range(0, 1);
    }

    static constexpr const char* WorldGroupName = "World";

private:
    engine::AudioMixer& Mixer();
    AudioItem* PlayOn(const Clip& clip, std::shared_ptr<engine::AudioMixerGroup> group, bool isLoop);

    engine::EventToken stateToken, volumeToken;
    std::shared_ptr<engine::AudioMixerGroup> musicGroup; // found once per mixer, for the duck
    const engine::AudioMixer* musicMixer = nullptr;
};

ENGINE_SERIALIZABLE(AudioManager);

} // namespace KeloExtension::Audio
