/*
 * Drives the audio layer through a simulated engine, checking mixer levels in decibels, saved
 * preferences, voice counts and item state after a chosen number of frames. A typical test starts
 * a manager, changes a setting or plays a short silent-free clip, steps time, then reads the
 * result back from the mixer or the audio source. The settings calls are static and write to the
 * saved preferences, while the manager carries their result into its mixer. Frames last 1/60 s by
 * default, so 30 frames of running equal half a second of sound. A manager must have had its first
 * frame before its mixer levels are read.
 */
#include "extension/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/audio/AudioExtension.h"
#include "extension/audio/AudioUltilities.h"
#include "extension/audio/KeloAudioSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace KeloExtension;
using namespace KeloExtension::Audio;

namespace {

// Builds a mono clip at 1000 samples per second, so Clip(0.5f) holds 500 samples and lasts half a
// second. The constant 0.5 is only filler, as the tests look at timing and routing and not at the
// waveform.
std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name = "clip") {
    return engine::AudioClip::Create(name, std::vector<float>(size_t(seconds * 1000), 0.5f), 1, 1000);
}

// Fixture for tests that need a running engine. It doesn't start a manager by itself, because some
// tests must save preferences or swap the mixer before the manager's first frame.
class AudioManagerTest : public testsupport::EngineFixture {
protected:
    // Null until StartManager or a test assigns it. The game object owns the component, so this
    // pointer goes stale after an engine reset and must be assigned again before use.
    AudioManager* manager = nullptr;

    // Creates the manager as a scene would and runs the frame in which it starts.
    AudioManager* StartManager(float musicDefault = 1, float sfxDefault = 1) {
        // The defaults are set between AddComponent and Step because the manager applies them in
        // its first frame. Setting them after Step would leave the starting levels unchanged.
        manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->defaultBGMusicVolume = musicDefault;
        manager->defaultSfxVolume = sfxDefault;
        Step();
        return manager;
    }
    // Reads a mixer parameter back in decibels. The start value of 999 is far from any level
    // expected here, so a failed read can't pass as a real one. EXPECT is used because ASSERT
    // needs a function that returns void.
    float Db(const std::string& parameter) const {
        float db = 999;
        EXPECT_TRUE(manager->mainMixer->GetFloat(parameter, db)) << parameter;
        return db;
    }
};

TEST(AudioUltilitiesTest, ConvertsLevelsToDecibels) {
    struct Case {
        float level, db;
    };
    // Levels follow 20 * log10(level): 0.5 gives about -6.02 and 0.1 gives -20. Level 0 has no
    // logarithm, so it maps to a fixed floor of -120, which the other tests use as the mark of
    // silence.
    for (const Case& c : {Case{1, 0}, Case{0, -120}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0.01f, -40}})
        EXPECT_NEAR(AudioUltilities::GetDbValue(c.level), c.db, 1e-3) << c.level;
}

TEST(AudioUltilitiesTest, NamesTheMixerGroupAndParameterOfEachChannel) {
    struct Case {
        int type;
        std::string group, parameter;
    };
    // Type 7 lies outside the values tried before it and must fall back to the Sfx names instead
    // of failing. The parameter name is the group name with "Volume" added.
    for (const Case& c : {Case{0, "Master", "MasterVolume"}, Case{1, "BgMusic", "BgMusicVolume"},
                          Case{2, "Sfx", "SfxVolume"}, Case{7, "Sfx", "SfxVolume"}}) {
        const auto type = static_cast<AudioMixerGroupType>(c.type);
        EXPECT_EQ(AudioUltilities::GetMixerGroupName(type), c.group);
        EXPECT_EQ(AudioUltilities::GetVolumnParamName(type), c.parameter);
    }
}

TEST_F(AudioManagerTest, AFreshInstallPlaysEveryChannelAtFullLevelUnlessDefaultsSayOtherwise) {
    StartManager();
    EXPECT_NEAR(Db("MasterVolume"), 0, 1e-4);
    EXPECT_NEAR(Db("BgMusicVolume"), 0, 1e-4);
    EXPECT_NEAR(Db("SfxVolume"), 0, 1e-4);

    // The engine is reset so that the second manager starts without the first one. Level 0.5 then
    // gives -6.02 dB for music and 0.1 gives -20 dB for effects, while Master has no default to
    // set here and stays at 0 dB.
    engine::ResetEngine();
    StartManager(0.5f, 0.1f);
    EXPECT_NEAR(Db("MasterVolume"), 0, 1e-4);
    EXPECT_NEAR(Db("BgMusicVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Db("SfxVolume"), -20, 1e-3);
}

// Follows one channel through off and on again. The switch and the volume are saved under separate
// keys, so switching off hides the volume without losing it. While the channel is off, GetVolumn
// returns 0 and not the saved value.
TEST_F(AudioManagerTest, ASwitchedOffChannelIsSilentAndComesBackAtItsSavedVolume) {
    StartManager();
    KeloAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("audio_volumn_BgMusic", -1), 0.25f);
    // A quarter of full level is 20 * log10(0.25), about -12.04 dB.
    EXPECT_NEAR(Db("BgMusicVolume"), -12.041f, 1e-3);

    engine::LogCapture log;
    KeloAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    EXPECT_TRUE(log.Contains("OnChange audio state"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_audio_on_BgMusic", -1), 0);
    EXPECT_FALSE(KeloAudioSettings::IsOn(AudioMixerGroupType::BgMusic));
    EXPECT_EQ(KeloAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.0f);
    EXPECT_NEAR(Db("BgMusicVolume"), -120, 1e-3);
    // Setting a volume while off is saved but stays silent.
    KeloAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.5f);
    EXPECT_NEAR(Db("BgMusicVolume"), -120, 1e-3);
    // Silencing one channel must leave the others alone.
    EXPECT_NEAR(Db("SfxVolume"), 0, 1e-4);

    // Coming back at -6.02 dB shows that the 0.5 set while off was kept. The earlier 0.25 would
    // have given -12.04 dB.
    KeloAudioSettings::Toggle(AudioMixerGroupType::BgMusic);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_audio_on_BgMusic", -1), 1);
    EXPECT_NEAR(Db("BgMusicVolume"), -6.0206f, 1e-3);
}

TEST_F(AudioManagerTest, SavedSwitchesAndVolumesApplyWhenTheGameStarts) {
    // These keys must be written before the manager starts. The preference key spells the channel
    // "SFX", while the mixer group and parameter spell it "Sfx", so the two names can't be
    // swapped.
    engine::PlayerPrefs::SetInt("is_audio_on_SFX", 0);
    engine::PlayerPrefs::SetFloat("audio_volumn_Master", 0.5f);
    engine::PlayerPrefs::SetInt("is_audio_on_BgMusic", 1);
    StartManager();
    EXPECT_NEAR(Db("MasterVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Db("SfxVolume"), -120, 1e-3);
    // Music has a saved switch but no saved volume, so its level comes from the default of 1,
    // which is 0 dB.
    EXPECT_NEAR(Db("BgMusicVolume"), 0, 1e-4);
}

// No manager is started here: the settings raise their events by themselves. A toggle raises only
// the state event and a new volume only the volume event, so listeners to one aren't woken by the
// other.
TEST_F(AudioManagerTest, ChangesRaiseTheirEventWithTheChannel) {
    std::vector<std::string> raised;
    KeloAudioSettings::OnChangeAudioState.Subscribe(
        [&](AudioMixerGroupType t) { raised.push_back("state " + AudioMixerGroupTypeName(t)); });
    KeloAudioSettings::OnChangeAudioVolumn.Subscribe(
        [&](AudioMixerGroupType t) { raised.push_back("volume " + AudioMixerGroupTypeName(t)); });
    KeloAudioSettings::Toggle(AudioMixerGroupType::SFX);
    KeloAudioSettings::SetVolumn(AudioMixerGroupType::Master, 0.3f);
    EXPECT_EQ(raised, (std::vector<std::string>{"state SFX", "volume Master"}));
}

// Music lives in one item that is reused for each new clip. The second argument matters only when
// the clip asked for is already playing: false lets it run on, true starts it over. A different
// clip replaces the current one even with false.
TEST_F(AudioManagerTest, TheMusicKeepsPlayingUnlessOverriddenAndIsNeverRecycled) {
    StartManager();
    auto music = Clip(4, "music");
    manager->ChangeBGMusic(music, false);
    AudioItem* item = manager->bgAudioItem.Get();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Source()->OutputAudioMixerGroup(), manager->GetMixerGroup(AudioMixerGroupType::BgMusic));
    EXPECT_TRUE(item->Source()->Loop());
    Run(30);
    const float playedFor = item->Source()->Time();
    // 30 frames at 1/60 s make 0.5 s of playing time.
    EXPECT_NEAR(playedFor, 0.5f, 1e-3);
    manager->ChangeBGMusic(music, false);
    EXPECT_FLOAT_EQ(item->Source()->Time(), playedFor);
    manager->ChangeBGMusic(music, true);
    EXPECT_EQ(item->Source()->Time(), 0.0f);
    auto other = Clip(2, "other");
    manager->ChangeBGMusic(other, false);
    EXPECT_EQ(manager->bgAudioItem.Get(), item);
    EXPECT_EQ(item->Source()->Clip(), other);
    EXPECT_EQ(manager->playingBGMusicID, other->GetInstanceID());
    // A null clip is ignored even with the override set, so the current music stays.
    manager->ChangeBGMusic(nullptr, true);
    EXPECT_EQ(item->Source()->Clip(), other);
    // 200 frames are about 3.3 s, longer than the 2 s clip. The item is still playing because it
    // loops, and it must not turn up among the idle items, where an effect could take it.
    Run(200);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_TRUE(manager->UnuseAudioItems.empty());
}

TEST_F(AudioManagerTest, MusicPausesResumesAndReplaysFromTheStart) {
    StartManager();
    manager->ChangeBGMusic(Clip(4), false);
    AudioItem* item = manager->bgAudioItem.Get();
    Run(30);
    manager->PauseBGMusic();
    EXPECT_FALSE(item->IsPlaying());
    // Pausing also drops the source volume to 0, so resuming has to raise it again, which is
    // checked below.
    EXPECT_EQ(item->Source()->Volume(), 0.0f);
    // The position must still be 0.5 s after another half second, which proves that the clip is
    // held and not just muted.
    Run(30);
    EXPECT_NEAR(item->Source()->Time(), 0.5f, 1e-3);
    manager->UnPauseBGMusic();
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_EQ(item->Source()->Volume(), 1.0f);
    manager->ReplayBGMusic();
    EXPECT_EQ(item->Source()->Time(), 0.0f);
    EXPECT_TRUE(item->IsPlaying());
}

// Effects take an idle item before a new one is created. Idle items form a queue: the first to
// come back is the first to be used again. Items are children of the manager, so the child count
// tells how many were ever created.
TEST_F(AudioManagerTest, EffectsReuseIdleItemsOldestFirst) {
    StartManager();
    auto clip = Clip(0.1f);
    manager->PlaySFX(clip);
    manager->PlaySFX(clip);
    ASSERT_EQ(manager->transform().Children().size(), 2u);
    AudioItem* first = manager->transform().Children()[0]->gameObject().GetComponent<AudioItem>();
    AudioItem* second = manager->transform().Children()[1]->gameObject().GetComponent<AudioItem>();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_EQ(first->Source()->OutputAudioMixerGroup(), manager->GetMixerGroup(AudioMixerGroupType::SFX));
    // 10 frames are about 0.17 s, enough for both 0.1 s clips to end and their items to be
    // switched off and queued.
    Run(10);
    ASSERT_EQ(manager->UnuseAudioItems.size(), 2u);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_FALSE(second->gameObject().ActiveSelf());
    EXPECT_EQ(manager->UnuseAudioItems[0].Get(), first);

    EXPECT_EQ(manager->PlaySound(clip, AudioMixerGroupType::SFX, false), first);
    EXPECT_EQ(manager->PlaySound(clip, AudioMixerGroupType::SFX, false), second);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(manager->transform().Children().size(), 2u);
    // A null clip gives a null item and must not use up or create one.
    EXPECT_EQ(manager->PlaySound(nullptr, AudioMixerGroupType::SFX, false), nullptr);
    manager->PlaySFX(nullptr);
    // No frame has run since both items were reused, so they're still busy. The list skips its
    // null entry and creates two more items, making four.
    manager->PlaySFX(std::vector<std::shared_ptr<engine::AudioClip>>{clip, nullptr, clip});
    EXPECT_EQ(manager->transform().Children().size(), 4u);
}

// The callback may be registered after playing has begun, since the end is noticed in a later
// frame. Running 60 frames covers twice the clip's length, so a second report would be counted.
TEST_F(AudioManagerTest, AOneShotReportsOnceAfterPlayingThrough) {
    StartManager();
    AudioItem* item = manager->GetAudioItem();
    int calls = 0;
    float heardAt = -1;
    item->PlaySoundOnce(Clip(0.5f));
    item->OnCompleted([&] {
        ++calls;
        heardAt = engine::Time::UnscaledTime();
    });
    engine::Time::SetTimeScale(0); // sound runs on real time
    Run(60);
    EXPECT_EQ(calls, 1);
    // The end is noticed on a frame boundary, so the window allows for about one frame around 0.5
    // s.
    EXPECT_GE(heardAt, 0.49f);
    EXPECT_LE(heardAt, 0.52f);
    // The flag must be down again after the report, or the same end could be reported in later
    // frames.
    EXPECT_FALSE(item->finished);
}

// An item used for a positioned effect goes back into the same queue as the plain ones. Its
// spatial blend must return to 0, or the next plain effect would fade with distance.
TEST_F(AudioManagerTest, APositionedEffectComesBackPlain) {
    StartManager();
    manager->Play3DSFX(Clip(0.1f), {5, 0, 5}, 30, engine::AudioRolloffMode::Linear);
    AudioItem* item = manager->transform().Children()[0]->gameObject().GetComponent<AudioItem>();
    EXPECT_EQ(item->Source()->SpatialBlend(), 1.0f);
    EXPECT_EQ(item->Source()->MaxDistance(), 30.0f);
    EXPECT_EQ(item->Source()->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(item->transform().Position(), engine::Vector3(5, 0, 5));
    Run(10);
    ASSERT_EQ(manager->UnuseAudioItems.size(), 1u);
    // Checked before the item is used again, which shows that the blend is reset on the way back
    // to the queue and not by the next play.
    EXPECT_EQ(item->Source()->SpatialBlend(), 0.0f);
    manager->PlaySFX(Clip(0.1f));
    EXPECT_EQ(item->Source()->SpatialBlend(), 0.0f);
    EXPECT_TRUE(item->IsPlaying());
}

TEST_F(AudioManagerTest, ADelayedEffectPlaysAtMostOncePerItsSpacing) {
    StartManager();
    auto clip = Clip(0.05f);
    std::vector<float> playedAt;
    int lastVoices = 0;
    for (int frame = 0; frame < 120; ++frame) {
        manager->PlayDelaySFX(clip, 0.5f);
        const int voices = engine::AudioSystem::Get().ActiveVoiceCount();
        // A rise in the voice count marks a new play. This works because the clip lasts 0.05 s,
        // about three frames, so the count is back to 0 well before the next play is due.
        if (voices > lastVoices) playedAt.push_back(engine::Time::UnscaledTime());
        lastVoices = voices;
        Step();
    }
    // The first call tests the first spacing (0.1 s) and fails at the start of the run; every later
    // call tests the 0.5 s given before it.
    ASSERT_EQ(playedAt.size(), 3u);
    EXPECT_GT(playedAt[0], 0.5f);
    for (size_t i = 1; i < playedAt.size(); ++i) EXPECT_GT(playedAt[i] - playedAt[i - 1], 0.5f);
    // Spacing is tracked per clip, keyed by its instance ID, so 120 calls with one clip leave a
    // single entry.
    EXPECT_EQ(manager->soundPlayers.size(), 1u);
    EXPECT_FLOAT_EQ(manager->GetSoundPlayer(clip->GetInstanceID()).delayTime, 0.5f);
}

// Fades must work while the game is paused, so the time scale is set to 0 before the first one.
TEST_F(AudioManagerTest, FadesRunOnRealTimeAndEndWithTheirCallback) {
    StartManager();
    manager->ChangeBGMusic(Clip(10), false);
    AudioItem* item = manager->bgAudioItem.Get();
    engine::Time::SetTimeScale(0);
    item->PauseSmoothy(5);
    Run(20);
    // Partway through the fade the sound is quieter but still playing. It is paused only once the
    // fade has ended.
    EXPECT_LT(item->Source()->Volume(), 0.5f);
    EXPECT_TRUE(item->IsPlaying());
    Run(120);
    EXPECT_FALSE(item->IsPlaying());
    // Paused and not stopped, so the fade back in can resume the same clip.
    EXPECT_TRUE(item->Source()->IsPaused());
    item->UnpauseSmoothy(5);
    Run(120);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_GT(item->Source()->Volume(), 0.98f);
    bool done = false;
    item->SmoothVolumn(0.5f, 5, [&] { done = true; });
    // Cutting a fade short drops its callback, so code must not rely on that callback for
    // clean-up. Volume jumps to 1 and the old target of 0.5 no longer pulls it down.
    item->UnpauseImmedietely(); // stops the fade
    Run(120);
    EXPECT_FALSE(done);
    EXPECT_EQ(item->Source()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, RecyclingAListHandsEveryItemBack) {
    StartManager();
    std::vector<engine::Ref<AudioItem>> items{manager->PlaySound(Clip(5), AudioMixerGroupType::SFX, true),
                                              manager->PlaySound(Clip(5), AudioMixerGroupType::SFX, false)};
    // Both clips last 5 s and one loops, so neither would end by itself here. Recycling has to
    // stop them, which the voice count of 0 confirms, and it empties the caller's list so that no
    // handed-back item is used again.
    AudioExtension::Recyle(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(manager->UnuseAudioItems.size(), 2u);
    EXPECT_EQ(engine::AudioSystem::Get().ActiveVoiceCount(), 0);
}

TEST_F(AudioManagerTest, AMixerWithoutTheChannelGroupLogsAndPlaysUnrouted) {
    manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The mixer must be replaced before Step, because the manager pushes its starting volumes into
    // it in that frame. StartManager can't be used, as it would already have run the frame.
    manager->mainMixer = engine::AudioMixer::Create("Bare");
    engine::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("no parameter \"BgMusicVolume\""));
    AudioItem* item = manager->PlaySound(Clip(1), AudioMixerGroupType::BgMusic, true);
    EXPECT_TRUE(log.Contains("no group \"BgMusic\""));
    EXPECT_TRUE(item->IsPlaying());
    // A missing group costs only the routing: the sound still plays, without a mixer group.
    EXPECT_EQ(item->Source()->OutputAudioMixerGroup(), nullptr);
}

} // namespace

#include "extension/audio/AudioToggle.h"

namespace {

TEST_F(AudioManagerTest, TheAudioToggleShowsAndSwitchesItsChannel) {
    StartManager();
    KeloAudioSettings::SetOn(AudioMixerGroupType::SFX, false);
    engine::GameObject* object = engine::GameObject::Create("SfxToggle");
    // The object stays inactive while it is built, so that mixerType is set before the toggle
    // first reads its channel. Otherwise the button could show the state of another channel.
    object->SetActive(false);
    auto* button = object->AddComponent<GUI::ToggleButton>();
    auto* toggle = object->AddComponent<GUI::AudioToggle>();
    toggle->mixerType = AudioMixerGroupType::SFX;
    object->SetActive(true);
    EXPECT_FALSE(button->isActive);

    // A click goes through the button to the saved setting and on to the mixer: off to on gives 0
    // dB, and the second click gives -120 dB.
    button->OnClick(); // the player taps it
    EXPECT_TRUE(KeloAudioSettings::IsOn(AudioMixerGroupType::SFX));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_audio_on_SFX", -1), 1);
    EXPECT_NEAR(Db("SfxVolume"), 0, 1e-4);
    button->OnClick();
    EXPECT_NEAR(Db("SfxVolume"), -120, 1e-3);

    // The second click left the channel off, and here it's switched on without the button.
    // Disabling and enabling the object makes the toggle read the setting again, so the button
    // shows the right state.
    KeloAudioSettings::SetOn(AudioMixerGroupType::SFX, true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(button->isActive);
}

} // namespace
