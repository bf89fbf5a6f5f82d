/*
 * Checks playback without needing a sound card: tests start sources, advance the engine by fixed
 * steps, and mix a few frames by hand to read the level that would be heard. Clips of one constant
 * level turn that reading into a plain sum of gains, such as 0.25 + 0.5 for two voices. Later
 * tests leave the fixture and cover WAV decoding with hand-built headers, an output device, the
 * game's Ogg files and the clip cache. Engine state is global, so the tests outside the fixture
 * that touch it call ResetEngine themselves.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace engine;

namespace {

// A clip of `seconds` at 1 kHz holding one constant level, so mixed output is easy to read.
std::shared_ptr<AudioClip> Level(float seconds, float level = 0.5f, int channels = 1) {
    // At 1 kHz one frame is one millisecond, so 0.5 s gives 500 frames. The sample count is frames
    // times channels, because channels are interleaved.
    const int frames = static_cast<int>(seconds * 1000);
    return AudioClip::Create("level", std::vector<float>(size_t(frames) * channels, level), channels, 1000);
}

class AudioTest : public testsupport::EngineFixture {
protected:
    // What reaches the master bus is heard as it is.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Get().SetMasterBus(MasterBusSettings::Transparent());
    }
    // The clip is set after the component exists, and tests start playback themselves. Without a
    // clip the source can still carry one-shots.
    AudioSource* NewSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // The first left sample the mixer would send to the speakers now.
    static float Heard() {
        // Four stereo frames, left and right interleaved, so index 0 is the left sample of the
        // first frame.
        std::vector<float> out(2 * 4);
        AudioSystem::Get().Mix(out.data(), 4);
        return out[0];
    }
};

TEST_F(AudioTest, SilentPlaybackAdvancesAndEndsANonLoopingClip) {
    AudioSource* source = NewSource(Level(1.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Time::SetTimeScale(0); // sounds run on real time
    // Two steps of 0.25 s must move the clip to 0.5 s although the time scale is 0.
    Run(2, 0.25f);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    // The total is now 1.0 s, exactly the clip's length. Reaching the end counts as finished: the
    // position returns to 0 and the voice is released.
    Run(2, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(AudioSystem::Get().ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, LoopingAndPitchChangeHowPlaybackAdvances) {
    AudioSource* looped = NewSource(Level(1.0f));
    looped->SetLoop(true);
    AudioSource* fast = NewSource(Level(1.0f));
    fast->SetPitch(2);
    looped->Play();
    fast->Play();
    // 1.25 s pass. The looped clip wraps once and stands at 0.25 s; at pitch 2 the other covers
    // 2.5 s of a 1 s clip and so has ended.
    Run(5, 0.25f);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.25f, 1e-4);
    EXPECT_FALSE(fast->IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndPlayRestarts) {
    AudioSource* source = NewSource(Level(1.0f));
    source->Play();
    Step(0.25f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // 2.5 s is longer than the clip, so a pause that let time through would end the sound instead
    // of leaving it at 0.25 s.
    Run(10, 0.25f);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Step(0.25f);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    // Play on a sound already running starts it over, whereas UnPause carried on from the held
    // position.
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
    // 0.9 s plus the 0.25 s step passes the 1 s end, so a sought position counts towards
    // finishing.
    source->SetTime(0.9f);
    Step(0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

// A held group (paused, below a paused one, or following a game clock that stands still) keeps
// its voices where they are and silent; the voices of other groups play on.
TEST_F(AudioTest, HeldGroupsKeepTheirVoicesInPlaceUntilLetGo) {
    auto mixer = AudioMixer::Create();
    auto sfx = mixer->AddGroup("Sfx");
    // World sits below Sfx, so pausing Sfx must hold both voices while pausing World holds only
    // one. Only World follows the time scale.
    auto world = mixer->AddGroup("World", sfx);
    world->SetFollowsTimeScale(true);
    EXPECT_EQ(mixer->FindGroup("Master/Sfx/World"), world);
    EXPECT_EQ(mixer->FindGroup("World"), world);
    // A lookup takes a bare name or a full path from Master; a path that starts halfway down finds
    // nothing.
    EXPECT_EQ(mixer->FindGroup("Sfx/World"), nullptr);
    // The two levels differ so that their sum tells who is audible: 0.75 is both, 0.5 only the
    // click, 0 neither.
    AudioSource* ambience = NewSource(Level(10.0f, 0.25f)); // long enough not to wrap
    AudioSource* click = NewSource(Level(10.0f, 0.5f));
    ambience->SetOutputAudioMixerGroup(world);
    click->SetOutputAudioMixerGroup(sfx);
    for (AudioSource* s : {ambience, click}) {
        s->SetLoop(true);
        s->Play();
    }
    struct Case {
        const char* name;
        bool sfxPaused, worldPaused;
        float timeScale;
        bool worldRuns, sfxRuns;
    };
    const Case cases[] = {{"running", false, false, 1, true, true},
                          {"slow motion", false, false, 0.1f, true, true},
                          {"time stopped", false, false, 0, false, true},
                          {"group paused", false, true, 1, false, true},
                          {"parent paused", true, false, 1, false, false}};
    for (const Case& c : cases) {
        sfx->SetPaused(c.sfxPaused);
        world->SetPaused(c.worldPaused);
        Time::SetTimeScale(c.timeScale);
        // Positions are read after this step, so any movement while the new settings take hold is
        // not counted.
        Step(0.1f);
        const float worldAt = ambience->Time(), sfxAt = click->Time();
        EXPECT_FLOAT_EQ(Heard(), (c.worldRuns ? 0.25f : 0.0f) + (c.sfxRuns ? 0.5f : 0.0f)) << c.name;
        Step(0.25f);
        // A running voice moves about 0.25 s, a held one not at all. Slow motion must pass the 0.2
        // s mark too: at scale 0.1 a slowed voice would move only 0.025 s, so the scale holds a
        // group at zero but does not slow it.
        EXPECT_EQ(ambience->Time() > worldAt + 0.2f, c.worldRuns) << c.name;
        EXPECT_EQ(click->Time() > sfxAt + 0.2f, c.sfxRuns) << c.name;
        EXPECT_TRUE(ambience->IsPlaying() && click->IsPlaying()) << c.name << ": held, not stopped";
    }
    sfx->SetPaused(false);
    world->SetPaused(false);
    Time::SetTimeScale(1);
    // Taken after the groups are let go but before the next step, so a jump to catch up on the
    // held time would show.
    const float heldAt = ambience->Time();
    Step(0.25f);
    EXPECT_NEAR(ambience->Time(), heldAt + 0.25f, 0.01f) << "resumes where it was";
}

// In the background the whole mixer is silent and nothing moves on, whatever the groups say.
TEST_F(AudioTest, AnApplicationInTheBackgroundHoldsEverySound) {
    AudioSource* music = NewSource(Level(1.0f, 0.5f));
    music->SetLoop(true);
    music->Play();
    AudioSource* effect = NewSource(Level(0.5f, 0.25f));
    effect->Play();
    Step(0.25f);
    Application::Instance().Pause(true);
    EXPECT_TRUE(AudioSystem::Get().ApplicationPaused());
    // No step comes between the pause and this reading, so silence must set in at once.
    EXPECT_EQ(Heard(), 0.0f);
    // Two seconds in the background outlast both clips, so a leak would wrap the music and end the
    // effect.
    Run(8, 0.25f);
    EXPECT_NEAR(music->Time(), 0.25f, 0.01f);
    EXPECT_NEAR(effect->Time(), 0.25f, 0.01f);
    EXPECT_TRUE(effect->IsPlaying()) << "a one-shot does not end in the background";
    Application::Instance().Pause(false);
    EXPECT_FLOAT_EQ(Heard(), 0.75f);
    // The effect reaches 0.375 s of its 0.5 s, so it must still be playing.
    Step(0.125f);
    EXPECT_NEAR(music->Time(), 0.375f, 0.01f);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayOnTopAndEndOnTheirOwn) {
    AudioSource* source = NewSource();
    source->PlayOneShot(Level(0.5f, 0.25f));
    // The second argument scales the clip: 0.25 * 0.5 adds 0.125 to the mix.
    source->PlayOneShot(Level(1.0f, 0.25f), 0.5f);
    // A null clip is ignored and adds no voice, which the count of 2 below confirms.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(AudioSystem::Get().ActiveVoiceCount(), 2);
    EXPECT_FLOAT_EQ(Heard(), 0.25f + 0.125f);
    // 0.6 s ends the 0.5 s clip and leaves the 1 s one running; the next 0.6 s ends that too. The
    // source counts as playing while any one-shot is left.
    Step(0.6f);
    EXPECT_EQ(AudioSystem::Get().ActiveVoiceCount(), 1);
    EXPECT_TRUE(source->IsPlaying());
    Step(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, MixerGroupsApplyTheirVolumesInDecibels) {
    auto mixer = AudioMixer::Create();
    auto music = mixer->AddGroup("BgMusic");
    auto sfx = mixer->AddGroup("Sfx");
    // Exposing gives a group's volume the name that SetFloat and GetFloat use. Sfx is not exposed,
    // so both calls fail for "SfxVolume" further down.
    mixer->ExposeVolume("MasterVolume", mixer->Master());
    mixer->ExposeVolume("MusicVolume", music);
    ASSERT_EQ(mixer->FindMatchingGroups("Sfx").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/Sfx").front(), sfx);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    AudioSource* source = NewSource(Level(1.0f, 0.5f));
    source->SetOutputAudioMixerGroup(music);
    source->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.5f);

    struct Case {
        float masterDb, musicDb, heard;
    };
    // Gain is 10^(dB/20), so -6.0206 dB halves and +6.0206 dB doubles. Group gains multiply down
    // the tree: with both at -6.0206 the 0.5 clip is heard at 0.5 * 0.5 * 0.5 = 0.125. The -80 and
    // -120 cases fall below the tolerance of 1e-4.
    const Case cases[] = {{0, -6.0206f, 0.25f}, {-6.0206f, -6.0206f, 0.125f}, {0, -120, 0}, {-80, 0, 0}, {0, 6.0206f, 1.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer->SetFloat("MasterVolume", c.masterDb));
        ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.musicDb));
        EXPECT_NEAR(Heard(), c.heard, 1e-4) << c.masterDb << " " << c.musicDb;
    }
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, 6.0206f);
    EXPECT_FALSE(mixer->SetFloat("SfxVolume", 0));
    EXPECT_FALSE(mixer->GetFloat("SfxVolume", db));

    // A duck lowers the group on top of its volume and leaves the parameter as set.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
    // Clip 0.5, volume 0.5 and duck 0.5 multiply to 0.125. A duck of 1 takes nothing away, which
    // brings back 0.25.
    music->SetDuck(0.5f);
    EXPECT_NEAR(Heard(), 0.125f, 1e-4);
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6.0206f);
    music->SetDuck(1);
    EXPECT_NEAR(Heard(), 0.25f, 1e-4);
}

TEST_F(AudioTest, VolumeMuteAndStereoReachTheOutput) {
    // Left and right differ in size and sign, so swapped or blended channels would show. The clip
    // lasts only two frames and has to loop to outlive repeated mixing; both frames are alike, so
    // it does not matter where a mix begins.
    AudioSource* source = NewSource(AudioClip::Create("stereo", {0.2f, -0.4f, 0.2f, -0.4f}, 2, 1000));
    source->SetLoop(true);
    source->Play();
    std::vector<float> out(4);
    AudioSystem::Get().Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[1], -0.4f);
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(), 0.1f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioTest, PositionedSoundsFadeWithDistanceFromTheListener) {
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    AudioSource* source = NewSource(Level(1.0f, 0.5f));
    source->transform().SetPosition({0, 0, 10});
    source->SetSpatialBlend(1);
    source->SetMaxDistance(20);
    source->Play();
    // The clip's 0.5 is scaled by a tenth, giving 0.05.
    EXPECT_NEAR(Heard(), 0.05f, 1e-5); // 1 m / 10 m
    source->SetRolloffMode(AudioRolloffMode::Linear);
    // 30 m is beyond the maximum distance of 20, where linear rolloff has reached zero.
    source->transform().SetPosition({0, 0, 30});
    Step(0.01f);
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
    // The source is still 30 m away; with no spatial blend, distance has no effect and the full
    // 0.5 returns.
    source->SetSpatialBlend(0);
    EXPECT_NEAR(Heard(), 0.5f, 1e-6);
}

TEST_F(AudioTest, DisablingOrResettingStopsTheSound) {
    AudioSource* source = NewSource(Level(1.0f));
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject().SetActive(true);
    // Started again so that a voice is live when the engine resets. Afterwards the system is asked
    // for its voice count, and the source pointer is no longer used.
    source->Play();
    ResetEngine();
    EXPECT_EQ(AudioSystem::Get().ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, AnInstantiatedCopyPlaysNothingOfTheOriginal) {
    AudioSource* source = NewSource(Level(1.0f));
    // With play on awake off, the copy has no reason of its own to start, so if it played it would
    // have taken over the original's playback state.
    source->SetPlayOnAwake(false);
    source->Play();
    GameObject* copy = Instantiate(source->gameObject());
    AudioSource* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(copied->Clip(), source->Clip());
    // Stopping the copy must not reach the voice of the source it came from.
    copied->Stop();
    EXPECT_TRUE(source->IsPlaying());
}

// Writes a 16-bit PCM WAV with a 44-byte header. Numbers go out in the host's byte order, which
// matches the format only on little-endian machines. The header test patches fields by offset, so
// their order and sizes here must not shift.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int channels, int rate) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t data = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 - 8 = 36, plus the samples.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    // Bytes per second, then bytes per frame: 8000 Hz stereo gives 32000 and 4.
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(data);
    f.write(reinterpret_cast<const char*>(samples.data()), data);
}

TEST(AudioClipTest, LoadsWavAndNamesTheFileWhenItCannot) {
    const auto dir = std::filesystem::temp_directory_path() / "skyclimb_audio_clip_test";
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "beep.wav").string();
    // 16000 interleaved samples over two channels at 8000 Hz make one second. 16384 is half of
    // 32768, hence the expected 0.5.
    WriteWav(wav, std::vector<int16_t>(2 * 8000, 16384), 2, 8000);
    AudioClip::LoadResult loaded = AudioClip::Load(wav);
    ASSERT_TRUE(loaded.clip) << loaded.error;
    EXPECT_EQ(loaded.clip->Name(), "beep");
    EXPECT_EQ(loaded.clip->Channels(), 2);
    EXPECT_EQ(loaded.clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(loaded.clip->Length(), 1.0f);
    EXPECT_NEAR(loaded.clip->Samples()[3], 0.5f, 1e-4);

    // Both broken files start with the right signature, so the decoder itself has to turn them
    // down. The last file is refused by its extension.
    std::ofstream(dir / "broken.wav") << "RIFF nonsense";
    std::ofstream(dir / "broken.ogg") << "OggS nonsense";
    std::ofstream(dir / "tune.mp3") << "ID3";
    struct Case {
        std::string file, reason;
    };
    const Case cases[] = {{"missing.wav", "no such sound file"},
                          {"broken.wav", "not a readable WAV file"},
                          {"broken.ogg", "not a readable Ogg Vorbis file"},
                          {"tune.mp3", "unknown sound format \".mp3\""}};
    for (const Case& c : cases) {
        const std::string path = (dir / c.file).string();
        AudioClip::LoadResult failed = AudioClip::Load(path);
        EXPECT_FALSE(failed.clip);
        // rfind from position 0 is a prefix test: the message must begin with the full path, a
        // colon and the reason, though more text may follow.
        EXPECT_EQ(failed.error.rfind(path + ": " + c.reason, 0), 0u) << failed.error;
    }
    std::filesystem::remove_all(dir);
}

// Header fields that lie about the file are refused by name, before anything is allocated for
// them; a good file of the same shape reads.
TEST(AudioClipTest, AWavWhoseHeadersLieIsRefusedBeforeItsSamplesAreRead) {
    const auto dir = std::filesystem::temp_directory_path() / "skyclimb_wav_header_test";
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "tone.wav").string();
    WriteWav(wav, std::vector<int16_t>(800, 1000), 1, 8000);
    std::ifstream in(wav, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration; the empty
    // braces make the end-of-stream iterator.
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), {});
    // memcpy allows a write at any offset whatever its alignment.
    auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); };
    auto put16 = [](std::vector<uint8_t>& b, size_t at, uint16_t v) { std::memcpy(b.data() + at, &v, 2); };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* reason;
    };
    // The good file is 44 header bytes plus 800 * 2 = 1600 sample bytes. Offset 16 holds the
    // format chunk's size, 22 the channel count, 32 the block size and 40 the data size. 1601
    // tests the limit by one byte. 0xFFFFFFF0 added to the chunk's start at 20 would wrap to 4 in
    // 32 bits and seem to fit. Cutting at 36 ends the file just before the data tag.
    const Case cases[] = {
        {"a data chunk that claims 3.37 GB", [&](auto& b) { put32(b, 40, 3370000000u); },
         "the 'data' chunk claims 3370000000 bytes, but the file holds 1600 more"},
        {"a data chunk one byte longer than the file", [&](auto& b) { put32(b, 40, 1601); }, "claims 1601 bytes"},
        {"a format chunk that runs past the end", [&](auto& b) { put32(b, 16, 0xFFFFFFF0u); }, "the 'fmt ' chunk claims"},
        {"a format chunk too short", [&](auto& b) { put32(b, 16, 4); }, "shorter than 16"},
        {"no channels", [&](auto& b) { put16(b, 22, 0); }, "0 channels"},
        {"a block size that does not match", [&](auto& b) { put16(b, 32, 9); }, "the block size 9 does not match"},
        {"no data chunk", [&](auto& b) { b.resize(36); }, "no 'data' chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh copy, so one lie does not carry over to the next.
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        WavFile::Samples samples;
        std::string reason;
        EXPECT_FALSE(WavFile::Decode(bytes, samples, reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_TRUE(samples.samples.empty());
    }
    WavFile::Samples samples;
    std::string reason;
    ASSERT_TRUE(WavFile::Decode(good, samples, reason)) << reason;
    EXPECT_EQ(samples.samples.size(), 800u);
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// Runs outside the fixture, so it resets the engine before and after itself. Without the dummy
// driver it is skipped before touching anything.
TEST(AudioDeviceTest, OpensTheDeviceWhenThereIsOneAndFallsBackToSilence) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    ResetEngine();
    AudioSystem& audio = AudioSystem::Get();
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.DeviceOpen());
    EXPECT_GT(audio.OutputRate(), 0);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Level(0.2f));
    source->Play();
    // Only 0.01 s of the 0.2 s clip has passed, so the device is closed while a voice is still
    // live.
    Application::Instance().Step(0.01f);
    audio.CloseDevice();
    EXPECT_FALSE(audio.DeviceOpen());
    ResetEngine();
}

} // namespace

namespace {

TEST(GameSoundsTest, EveryGeneratedSoundLoads) {
    for (const char* name : {"jump", "land", "hard_landing", "footstep", "footstep_2", "footstep_3", "coin", "pop",
                             "click", "whoosh", "spring", "bomb", "glass", "lift", "ship", "checkpoint", "portal",
                             "wind_loop", "music_loop", "music_hub", "music_park", "music_city", "music_ice"}) {
        // Loads by file path, past the resource cache and content folder. The assertion ends the
        // test at the first sound that fails.
        AudioClip::LoadResult loaded = AudioClip::Load(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/" + name + ".ogg");
        ASSERT_TRUE(loaded.clip) << loaded.error;
        // Catches a file that decodes but holds next to nothing.
        EXPECT_GT(loaded.clip->Length(), 0.02f) << name;
        EXPECT_EQ(loaded.clip->Name(), name);
    }
}

} // namespace

#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/Log.h"

namespace {

TEST(AudioResourcesTest, HandsOutOneClipPerPathUntilTheEngineResets) {
    ResetEngine();
    const std::string previousFolder = Resources::ContentFolder();
    Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    auto jump = AudioResources::LoadClip("Sounds/jump");
    ASSERT_TRUE(jump);
    EXPECT_EQ(AudioResources::LoadClip("Sounds/jump"), jump);
    {
        // Captures the log because LoadClip reports a failure there and returns null, while
        // TryLoadClip hands back the error text.
        LogCapture log;
        EXPECT_FALSE(AudioResources::LoadClip("Sounds/missing"));
        EXPECT_TRUE(log.Contains("Sounds/missing.ogg: no such sound file"));
        // A path that climbs out of the content folder is refused as a path, with a different
        // message from a missing file.
        EXPECT_FALSE(AudioResources::LoadClip("../CMakeLists"));
        EXPECT_TRUE(log.Contains("bad resource path"));
    }
    ResetEngine();
    Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    // The old clip is still held here, so its id can be read after the reset. A different id shows
    // that the cache was emptied and the file loaded anew.
    EXPECT_NE(AudioResources::LoadClip("Sounds/jump")->GetInstanceID(), jump->GetInstanceID());
    ResetEngine();
    // Put back last, since the folder setting outlives this test.
    Resources::SetContentFolder(previousFolder);
}

} // namespace
