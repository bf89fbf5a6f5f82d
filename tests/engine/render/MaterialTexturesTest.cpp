/*
 * Writes material files and pictures into a content folder made for the test and loads the
 * materials through Resources. Two materials naming one picture must end up with the same texture
 * object, while a picture that is missing or can't be read must fail the whole material and leave
 * one error behind. The picture has to be in the folder before the material is loaded, since that
 * load reads it.
 */
#include "engine/render/MaterialAsset.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Materials name pictures of the content folder by resource path, for their texture properties.
class MaterialTexturesTest : public testsupport::ContentFolderFixture {
protected:
    // The shipped wood grain, under another name.
    void Picture(const std::string& path) {
        // The path has no extension, just as a material names it, and .png is added for the file
        // on disk.
        std::filesystem::create_directories((folder / path).parent_path());
        std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/Detail/Wood.png", folder / (path + ".png"));
    }
    static const char* WithDetail(const char* picture) {
        // Static so that the returned pointer outlives the call. The next call overwrites the
        // text, so use one result before asking for another.
        static std::string text;
        text = std::string(R"({ "type": "MaterialAsset", "textures": { "_DetailTex": ")") + picture + R"(" } })";
        return text.c_str();
    }
};

TEST_F(MaterialTexturesTest, ANamedPictureIsReadOnceAndShared) {
    Picture("Textures/Detail/Bark");
    Write("Materials/Oak", WithDetail("Textures/Detail/Bark"));
    Write("Materials/Pine", WithDetail("Textures/Detail/Bark"));
    auto* oak = engine::Resources::Load<engine::MaterialAsset>("Materials/Oak");
    auto* pine = engine::Resources::Load<engine::MaterialAsset>("Materials/Pine");
    ASSERT_NE(oak, nullptr);
    ASSERT_NE(pine, nullptr);
    std::shared_ptr<engine::Texture> bark = oak->SharedMaterial()->GetTexture("_DetailTex");
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->Width(), 128);
    EXPECT_EQ(bark->Name(), "Textures/Detail/Bark");
    // Compares pointers, so a second texture with equal pixels would fail.
    EXPECT_EQ(pine->SharedMaterial()->GetTexture("_DetailTex"), bark);
}

TEST_F(MaterialTexturesTest, AMissingOrBrokenPictureFailsTheLoadNamingIt) {
    struct Case {
        const char* picture;
        const char* reason; // the start of it
    };
    Write("Textures/Broken", "not a picture");
    // Write leaves a .json file, so it is renamed to get a picture file whose content is plain
    // text.
    std::filesystem::rename(folder / "Textures/Broken.json", folder / "Textures/Broken.png");
    for (const Case& c : {Case{"Textures/None", "missing picture 'Textures/None'"}, Case{"Textures/Broken", ""}}) {
        SCOPED_TRACE(c.picture);
        // Starts each round without the earlier load of Materials/Bad and its errors. The content
        // folder is set again after the reset and before the load.
        engine::ResetEngine();
        engine::Resources::SetContentFolder(folder.string());
        Write("Materials/Bad", WithDetail(c.picture));
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<engine::MaterialAsset>("Materials/Bad"), nullptr);
        const auto errors = engine::Resources::Errors("Materials/Bad");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].path, "textures._DetailTex");
        EXPECT_EQ(errors[0].reason.rfind(c.reason, 0), 0u) << errors[0].reason;
        EXPECT_NE(errors[0].reason.find(c.picture), std::string::npos) << errors[0].reason;
    }
}

} // namespace
