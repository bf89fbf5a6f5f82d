#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class AudioContentTest : public testsupport::EngineFixture {
protected:
    std::filesystem::path folder;
    std::string previous;
    void SetUp() override {
        EngineFixture::SetUp();
        previous = engine::Resources::ContentFolder();
        // One folder per test: CTest runs the tests of this fixture side by side.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("skyclimb_audio_content_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Sounds");
        std::filesystem::create_directories(folder / "Prefabs");
        std::filesystem::copy_file(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/jump.ogg", folder / "Sounds/jump.ogg");
        engine::Resources::SetContentFolder(folder.string());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::SetContentFolder(previous);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder / (path + ".json")) << text; }
};

TEST_F(AudioContentTest, ATemplateNamesItsSoundByResourcePath) {
    Write("Prefabs/Speaker", R"({"components": [{"type": "AudioSource", "clip": "Sounds/jump", "volume": 0.5,
                                                 "loop": true, "spatialBlend": 1, "rolloffMode": 1, "maxDistance": 40}]})");
    auto* speaker = engine::Resources::Load<engine::AudioSource>("Prefabs/Speaker");
    ASSERT_NE(speaker, nullptr);
    EXPECT_FALSE(speaker->IsPlaying()); // templates stay dormant
    engine::AudioSource* copy = engine::Instantiate(*speaker);
    EXPECT_EQ(copy->Clip(), engine::AudioResources::LoadClip("Sounds/jump"));
    EXPECT_TRUE(copy->IsPlaying()); // plays on awake
    EXPECT_TRUE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    EXPECT_EQ(copy->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(copy->MaxDistance(), 40.0f);
}

TEST_F(AudioContentTest, AMissingSoundIsALoadErrorWithItsPath) {
    Write("Prefabs/Broken", R"({"components": [{"type": "AudioSource", "clip": "Sounds/nothing"}]})");
    EXPECT_EQ(engine::Resources::Load<engine::AudioSource>("Prefabs/Broken"), nullptr);
    auto errors = engine::Resources::Errors("Prefabs/Broken");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Message().find("components[0].clip"), std::string::npos) << errors[0].Message();
    EXPECT_NE(errors[0].reason.find("sound 'Sounds/nothing'"), std::string::npos) << errors[0].reason;
    EXPECT_NE(errors[0].reason.find("no such sound file"), std::string::npos) << errors[0].reason;
}

} // namespace
