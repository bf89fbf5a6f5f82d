/*
 * Builds a small scene from prefabs in the content folder, runs three frames, then checks it by
 * picture and by physics. The fixture sets the content folder before a test loads a prefab.
 * Colours are read only after Capture, at points projected from world space through the scene's
 * own camera. The physics half queries the same placed objects, so a prefab has to have colliders
 * that match what it shows.
 */
#include "RenderTestContext.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <filesystem>

namespace {

using engine::Vector3;
using rendertest::Pixel;

// The props of the game's own content folder, placed on a grass platform and drawn headless.
class ContentSceneScreenshotTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }

    // Loads the prefab, then places a copy, so the loaded original keeps its own position. A
    // failed load is recorded here and returned as null; the caller's ASSERT_NE then ends the
    // test, which this function cannot do itself because gtest's fatal assertions need a void
    // function.
    engine::GameObject* Place(const char* prefab, const Vector3& position) {
        auto* original = engine::Resources::Load<engine::GameObject>(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return nullptr;
        engine::GameObject* copy = engine::Instantiate(*original);
        copy->transform().SetPosition(position);
        return copy;
    }
};

TEST_F(ContentSceneScreenshotTest, PlatformCrateAndFlagShowTheirMaterialsAndCollide) {
    ASSERT_NE(Place("Prefabs/GrassPlatform", {0, 0, 0}), nullptr);
    ASSERT_NE(Place("Prefabs/Crate", {-1.3f, 0, 0}), nullptr);
    ASSERT_NE(Place("Prefabs/CheckpointFlag", {1.2f, 0, 0}), nullptr);
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->transform().SetPosition({0, 2.6f, -8});
    // LookRotation gets a direction, target minus eye: (0, 0.9, 0) - (0, 2.6, -8) = (0, -1.7, 8),
    // which is forward and slightly down.
    view->transform().SetRotation(engine::math::LookRotation(Vector3(0, 0.9f, 0) - Vector3(0, 2.6f, -8)));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f, 1});
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<engine::Light>();
    Run(3);
    Capture();
    renderer->SaveScreenshot((std::filesystem::temp_directory_path() / "skyclimb_content_scene.png").string());

    // Valid only after Capture, and only while the camera stays where it was when the frame was
    // drawn. WorldToScreenPoint counts y upward, so the pixel is read with AtScreen and not At.
    auto at = [&](const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return AtScreen(screen.x, screen.y);
    };
    const Pixel grass = at({0, 0, -2});
    EXPECT_GT(grass.g, grass.r + 30) << "the platform is grass green";
    EXPECT_GT(grass.g, grass.b + 30);
    const Pixel wood = at({-1.3f, 0.5f, -0.5f});
    EXPECT_GT(wood.r, wood.g + 20) << "the crate is wooden brown";
    EXPECT_GT(wood.g, wood.b + 10);
    const Pixel cloth = at({1.6f, 1.75f, -0.03f});
    EXPECT_GT(cloth.r, 150) << "the flag is red";
    EXPECT_GT(cloth.r, cloth.g * 2);
    // At counts rows from the top, so row 2 lies near the upper edge, clear of the props.
    const Pixel sky = At(Width / 2, 2);
    EXPECT_GT(sky.b, sky.r) << "the camera's background above";

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({-1.3f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f) << "the crate's top";
    // At x 0, z 2 the ray passes beside both the crate and the flag and meets the platform.
    ASSERT_TRUE(engine::Physics::Raycast({0, 5, 2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "the platform's top";
    // The sphere spans heights 0.9 to 1.1, above the platform's top at 0, so one overlap means the
    // trigger alone.
    EXPECT_EQ(engine::Physics::OverlapSphere({1.2f, 1, 0.8f}, 0.1f, engine::LayerMask::Everything, true).size(), 1u)
        << "the flag's checkpoint trigger";
}

} // namespace
