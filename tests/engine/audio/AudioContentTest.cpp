/*
 * Runs audio content through the resource loaders, using JSON templates and one real Ogg file
 * placed in a throwaway content folder. The template tests write a file, load it by a path without
 * extension, and check either the resulting component or the recorded errors; the last test goes
 * to the clip loader directly. The content folder is a global setting, so SetUp redirects it and
 * TearDown puts the old value back.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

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
        // A run that died before TearDown can leave this folder behind, and copy_file fails on an
        // existing target, so the folder has to start out empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Sounds");
        std::filesystem::create_directories(folder / "Prefabs");
        std::filesystem::copy_file(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/jump.ogg", folder / "Sounds/jump.ogg");
        engine::Resources::SetContentFolder(folder.string());
    }
    void TearDown() override {
        // The engine is torn down while the temporary folder is still the content folder; its
        // files go last.
        EngineFixture::TearDown();
        engine::Resources::SetContentFolder(previous);
        std::filesystem::remove_all(folder);
    }
    // The stream is a temporary, so the file is closed by the end of the statement, before a test
    // loads it. The parent folder must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder / (path + ".json")) << text; }
};

TEST_F(AudioContentTest, ATemplateNamesItsSoundByResourcePath) {
    Write("Prefabs/Speaker", R"({"components": [{"type": "AudioSource", "clip": "Sounds/jump", "volume": 0.5,
                                                 "loop": true, "spatialBlend": 1, "rolloffMode": 1, "maxDistance": 40}]})");
    auto* speaker = engine::Resources::Load<engine::AudioSource>("Prefabs/Speaker");
    ASSERT_NE(speaker, nullptr);
    EXPECT_FALSE(speaker->IsPlaying()); // templates stay dormant
    engine::AudioSource* copy = engine::Instantiate(*speaker);
    // Shared pointers compare by address, so the template, its copy and a direct load must all
    // share one clip; an equal second decode would fail.
    EXPECT_EQ(copy->Clip(), engine::AudioResources::LoadClip("Sounds/jump"));
    EXPECT_TRUE(copy->IsPlaying()); // plays on awake
    EXPECT_TRUE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    EXPECT_EQ(copy->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(copy->MaxDistance(), 40.0f);
}

TEST_F(AudioContentTest, AMissingSoundIsALoadErrorWithItsPath) {
    Write("Prefabs/Broken", R"({"components": [{"type": "AudioSource", "clip": "Sounds/nothing"}]})");
    // One unresolved clip fails the whole template, not just that field.
    EXPECT_EQ(engine::Resources::Load<engine::AudioSource>("Prefabs/Broken"), nullptr);
    auto errors = engine::Resources::Errors("Prefabs/Broken");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Message().find("components[0].clip"), std::string::npos) << errors[0].Message();
    EXPECT_NE(errors[0].reason.find("sound 'Sounds/nothing'"), std::string::npos) << errors[0].reason;
    EXPECT_NE(errors[0].reason.find("no such sound file"), std::string::npos) << errors[0].reason;
}

// A sound wanted soon is decoded on a worker: not ready when first asked, then ready, and the
// load hands out the decoded clip, or says why there is none, without decoding again.
TEST_F(AudioContentTest, ASoundDecodedAheadIsTheOneTheLoadGives) {
    struct Case {
        const char* path;
        bool decodes;
    };
    for (const Case& c : {Case{"Sounds/jump", true}, Case{"Sounds/nothing", false}}) {
        SCOPED_TRACE(c.path);
        // Asking is what starts the decode, so the first answer is false for both paths. A missing
        // sound must also become ready once its failure is known, or the wait below would not end.
        EXPECT_FALSE(engine::AudioResources::ClipReady(c.path));
        while (!engine::AudioResources::ClipReady(c.path)) std::this_thread::yield();
        std::string error;
        const std::shared_ptr<engine::AudioClip> clip = engine::AudioResources::TryLoadClip(c.path, error);
        EXPECT_EQ(clip != nullptr, c.decodes) << error;
        if (c.decodes) {
            EXPECT_EQ(clip->Name(), "jump");
            EXPECT_GT(clip->SampleFrames(), 0);
            // Taking the clip does not use up its readiness.
            EXPECT_TRUE(engine::AudioResources::ClipReady(c.path));
            EXPECT_EQ(engine::AudioResources::LoadClip(c.path), clip);
        } else {
            EXPECT_NE(error.find("no such sound file"), std::string::npos) << error;
        }
    }
}

} // namespace
