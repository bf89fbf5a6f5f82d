/*
 * Exercises the "sprite" value of an Image in a JSON prefab, from a picture on disk to a loaded
 * Sprite or a recorded error. The fixture puts a real picture and a fake one into the content
 * folder, then each test writes a prefab there and loads it through Resources. The good path
 * compares sprites by pointer to show that they are shared. The bad path reads the errors back
 * under the same path the prefab was loaded by.
 */
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteResources.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SpriteFieldTest : public testsupport::ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        std::filesystem::create_directories(folder / "Textures/UI");
        // The copy gets a new name, so a sprite called "Star" must be named after the path in the
        // content folder and not after the source picture.
        std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/StarOn.png", folder / "Textures/UI/Star.png");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(folder / "Textures/UI/Broken.png") << "not a picture";
    }
};

TEST_F(SpriteFieldTest, AnImageTakesItsSpriteFromContentAndSharesItWithOtherImages) {
    Write("Prefabs/Stars", R"({"components": [{"type": "RectTransform"}],
        "children": [
          {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Textures/UI/Star"}]},
          {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Textures/UI/Star"}]},
          {"name": "None", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": null}]},
          {"name": "Empty", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": ""}]}]})");
    engine::GameObject* stars = engine::Resources::Load<engine::GameObject>("Prefabs/Stars");
    ASSERT_NE(stars, nullptr);
    engine::GameObject* copy = engine::Instantiate(*stars);
    auto image = [&](const char* name) { return copy->transform().Find(name)->gameObject().GetComponent<engine::Image>(); };

    // Holding the sprite keeps it alive through ResetEngine, so a newly loaded one cannot reuse
    // its address and the last comparison stays meaningful.
    const std::shared_ptr<engine::Sprite> sprite = image("A")->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "Star");
    EXPECT_EQ(sprite->size, engine::Vector2(104, 104));
    EXPECT_EQ(sprite->uv, engine::Vector4(0, 0, 1, 1));
    EXPECT_EQ(sprite->texture->Width(), 104);
    EXPECT_EQ(sprite->texture->Wrap(), engine::WrapMode::Clamp);
    EXPECT_EQ(image("B")->sprite, sprite) << "one picture, read once";
    EXPECT_EQ(engine::SpriteResources::LoadSprite("Textures/UI/Star"), sprite);
    EXPECT_FALSE(image("None")->sprite);
    EXPECT_FALSE(image("Empty")->sprite);

    image("A")->SetNativeSize();
    EXPECT_EQ(engine::RectOf(image("A")->gameObject()).sizeDelta, engine::Vector2(104, 104));

    engine::ResetEngine();
    EXPECT_NE(engine::SpriteResources::LoadSprite("Textures/UI/Star"), sprite) << "the reset forgets the sprites";
}

TEST_F(SpriteFieldTest, ABadSpriteFailsTheTemplateWithFilePathAndReason) {
    struct Case {
        const char* value;
        const char* reason;
    };
    // Values are pasted into the JSON as they stand: strings bring their own quotes, and 7 arrives
    // as a number.
    const Case cases[] = {
        {R"("Textures/UI/Missing")", "sprite 'Textures/UI/Missing': missing picture"},
        {R"("Textures/UI/Broken")", "Textures/UI/Broken.png: not an image"},
        {R"("../Textures/UI/Star")", "bad resource path"},
        {R"("/Textures/UI/Star")", "bad resource path"},
        {"7", "expected a sprite's resource path, found an integer"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path per case, GUI/Bad0 to GUI/Bad4, keeps the error count of one case apart from the
        // others.
        const std::string path = "GUI/Bad" + std::to_string(n++);
        Write(path, std::string(R"({"components": [{"type": "RectTransform"}, {"type": "Image", "sprite": )") + c.value + "}]}");
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<engine::GameObject>(path), nullptr) << c.value;
        const auto errors = engine::Resources::Errors(path);
        ASSERT_EQ(errors.size(), 1u) << c.value;
        EXPECT_EQ(errors[0].file, path + ".json");
        // Components count from zero: the RectTransform is 0, the Image 1.
        EXPECT_EQ(errors[0].path, "components[1].sprite");
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].reason;
    }
}

} // namespace
