// The master bus the game's sound goes through: headroom, and a limiter that keeps the loudest
// moment of play under full scale while leaving ordinary sound alone.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class MasterBusTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousFolder = Resources::ContentFolder();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Resources::SetContentFolder(previousFolder);
    }
    static AudioSource* Play(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->Play();
        return source;
    }
    // `seconds` of what the speakers would get, at the device's rate.
    static std::vector<float> Hear(float seconds) {
        std::vector<float> out(size_t(seconds * float(AudioSystem::Get().OutputRate())) * 2);
        AudioSystem::Get().Mix(out.data(), int(out.size() / 2));
        return out;
    }
    static float Loudest(const std::vector<float>& samples, size_t from = 0) {
        float loudest = 0;
        for (size_t i = from; i < samples.size(); ++i) loudest = std::max(loudest, std::abs(samples[i]));
        return loudest;
    }

private:
    std::string previousFolder;
};

TEST_F(MasterBusTest, TheLoudestMomentOfPlayReachesTheSpeakersUnclipped) {
    // The music and the wind under a bomb, a hard landing, a spring and a jump at once, all at
    // full volume: their sum goes well past full scale.
    Play(AudioResources::LoadClip("Sounds/music_park"), true);
    Play(AudioResources::LoadClip("Sounds/wind_loop"), true);
    for (const char* name : {"Sounds/bomb", "Sounds/hard_landing", "Sounds/spring", "Sounds/jump", "Sounds/glass"}) {
        auto clip = AudioResources::LoadClip(name);
        ASSERT_TRUE(clip) << name;
        Play(clip);
    }
    const std::vector<float> heard = Hear(1.0f);
    const MasterBus::Levels levels = AudioSystem::Get().MixLevels();
    EXPECT_GT(levels.loudestSum, 1.5f) << "the pile-up is real";
    EXPECT_GT(levels.sumOverFullScale, 0u);
    EXPECT_LE(Loudest(heard), AudioSystem::Get().MasterBusNow().ceiling + 1e-5f);
    EXPECT_LT(AudioSystem::Get().MasterBusNow().ceiling, 1.0f);
    EXPECT_EQ(levels.outAtFullScale, 0u);
    EXPECT_GT(levels.limited, 0u);
    EXPECT_NEAR(levels.seconds, 1.0, 1e-3);
}

TEST_F(MasterBusTest, OrdinarySoundPassesAtTheHeadroomAndComesBackAfterAPeak) {
    const int rate = AudioSystem::Get().OutputRate();
    const float headroom = std::pow(10.0f, AudioSystem::Get().MasterBusNow().headroomDb / 20.0f);
    ASSERT_LT(headroom, 1.0f);
    const auto steady = AudioClip::Create("steady", std::vector<float>(size_t(rate) * 4, 0.4f), 1, rate);
    AudioSource* quiet = Play(steady, true);
    std::vector<float> heard = Hear(0.5f);
    // After the look-ahead, the level comes through turned down by the headroom alone.
    EXPECT_NEAR(heard[heard.size() - 2], 0.4f * headroom, 1e-4f);
    EXPECT_NEAR(Loudest(heard), 0.4f * headroom, 1e-4f);
    EXPECT_EQ(AudioSystem::Get().MixLevels().limited, 0u);

    // A short burst far past full scale is held under the ceiling...
    Play(AudioClip::Create("burst", std::vector<float>(size_t(rate / 20), 3.0f), 1, rate));
    heard = Hear(0.1f);
    EXPECT_LE(Loudest(heard), AudioSystem::Get().MasterBusNow().ceiling + 1e-5f);
    EXPECT_LT(heard[heard.size() - 2], 0.4f * headroom * 0.9f) << "just after the burst the gain is still down";
    // ... and a second later the steady sound is back at its level.
    heard = Hear(1.0f);
    EXPECT_NEAR(heard[heard.size() - 2], 0.4f * headroom, 0.4f * headroom * 0.01f);
    quiet->Stop();
}

TEST_F(MasterBusTest, AHeadlessRunMixesItsSoundUnheardAndTellsTheLevelsAtQuit) {
    AudioSystem::Get().MixWithoutDevice(true);
    AudioSource* source = Play(AudioResources::LoadClip("Sounds/bomb"));
    Run(30, 1.0f / 60.0f);
    EXPECT_NEAR(AudioSystem::Get().MixLevels().seconds, 0.5, 0.001);
    EXPECT_GT(AudioSystem::Get().MixLevels().loudestOut, 0.1f);
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f) << "playback advances as it does unmixed";
    LogCapture log;
    Application::Instance().Quit();
    EXPECT_TRUE(log.Contains("[Audio] mixed 0.5 s: loudest sample "));
    EXPECT_TRUE(log.Contains(" 0 clipped"));
}

} // namespace
