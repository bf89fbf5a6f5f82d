/*
 * Renders small scenes offscreen and checks them in two ways: by the renderer's statistics, which
 * tell how objects were grouped into draw calls, and by the colours of captured pixels. A test
 * builds its scene, calls Step to draw a frame, then Capture before it reads pixels, and repeats
 * both after each change. World points are turned into pixel positions through the camera's
 * WorldToScreenPoint, so the checks follow the projection instead of fixed coordinates. A second
 * fixture covers callbacks that draw quads over the finished scene.
 */
#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyCubemap.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;
using rendertest::Pixel;

// Adds scene helpers to the offscreen fixture. Objects they create belong to the scene, and tests
// hold plain pointers to them.
class RendererTest : public rendertest::RenderFixture {
protected:
    // The position is set before LookAt, since the direction to the target depends on where the
    // camera stands.
    engine::Camera* MakeCamera(const Vector3& position, const Vector3& lookAt) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition(position);
        object->transform().LookAt(lookAt);
        return object->AddComponent<engine::Camera>();
    }

    // Each call makes a new material, so renderers share one only when they are given the same
    // returned pointer; the batch counts rely on that.
    static std::shared_ptr<Material> Paint(const Color& c) {
        auto m = std::make_shared<Material>();
        m->SetColor("_BaseColor", c);
        return m;
    }

    // A field of boxes in four colours, standing still.
    std::vector<GameObject*> Field(int count) {
        // Created once for the whole field, so a quarter of the boxes share each material.
        const std::shared_ptr<Material> paints[] = {Paint({1, 0, 0, 1}), Paint({0, 1, 0, 1}), Paint({0, 0, 1, 1}),
                                                    Paint({1, 1, 0, 1})};
        std::vector<GameObject*> boxes;
        for (int i = 0; i < count; ++i) {
            GameObject* box = engine::CreatePrimitive(engine::PrimitiveType::Box, "Box");
            // Twenty boxes to a row, x from -10 to 9, with rows 2 apart from z = 5. Box 47 is
            // column 7 of row 2, at x = -3 and z = 9, in paint 47 % 4 = 3, yellow.
            box->transform().SetPosition({static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) * 2.0f + 5.0f});
            box->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paints[i % 4]);
            boxes.push_back(box);
        }
        return boxes;
    }
};

TEST_F(RendererTest, StillObjectsDrawAsOneBatchPerMaterialAndAMovingOneOnItsOwn) {
    MakeCamera({0, 8, -6}, {0, 0, 10});
    std::vector<GameObject*> boxes = Field(200);
    Step();
    EXPECT_EQ(renderer->Stats().staticBatches, 4);
    EXPECT_EQ(renderer->Stats().batchedRenderers, 200);
    // An upper bound only: the four batches may need no more than one call each.
    EXPECT_LE(renderer->Stats().drawCalls, 4);

    // Box 7 moves in every frame, so it is still counted as moving when the statistics are read.
    for (int frame = 0; frame < 3; ++frame) {
        boxes[7]->transform().Translate({0, 0.1f, 0});
        Step();
    }
    EXPECT_EQ(renderer->Stats().individualRenderers, 1);
    // Four batches and one call for the moving box; the batch it left still draws its other 49
    // boxes.
    EXPECT_EQ(renderer->Stats().drawCalls, 5);

    // A box has to keep still for a number of frames before it is batched again, and one frame
    // more lets the new batch be drawn.
    Run(engine::Renderer::SettleFrames + 1);
    EXPECT_EQ(renderer->Stats().individualRenderers, 0) << "it rejoins its batch once it has kept still";
    EXPECT_EQ(renderer->Stats().drawCalls, 4);

    // boxes[0] must not be used after this. Two frames pass before the count is read, which leaves
    // time for the removal to reach the batches.
    engine::Destroy(boxes[0]);
    Step();
    Step();
    EXPECT_EQ(renderer->Stats().batchedRenderers, 199);
}

// Moving copies of one mesh in one material are drawn together, each where it is: forty spinning
// boxes take two calls (the shader's instance arrays hold 32), not forty.
TEST_F(RendererTest, MovingCopiesOfOneMeshDrawTogetherEachWhereItIs) {
    engine::Camera* camera = MakeCamera({0, 0, -25}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    const auto red = Paint(Color::Red());
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 40; ++i) {
        GameObject* box = engine::CreatePrimitive(engine::PrimitiveType::Box, "Box");
        // Eight columns by five rows centred on the origin, 1.5 apart: x from -5.25 to 5.25, y
        // from -3 to 3. The boxes are 1 wide, so gaps stay open even when they are turned.
        box->transform().SetPosition({static_cast<float>(i % 8) * 1.5f - 5.25f, static_cast<float>(i / 8) * 1.5f - 3.0f, 0});
        box->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(red);
        boxes.push_back(box);
    }
    for (int frame = 0; frame < 3; ++frame) {
        // Turning every box in every frame keeps them all out of the static batches, so instanced
        // drawing is what gets tested.
        for (GameObject* box : boxes) box->transform().Rotate({0, 5, 0});
        Step();
    }
    EXPECT_EQ(renderer->Stats().individualRenderers, 40);
    // 40 boxes fill one call of 32 and leave 8 for the second.
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    Capture();
    // Boxes 0 and 13 are among the first 32 and box 39 is past them, so a fault in the second
    // group's positions would show too.
    for (int i : {0, 13, 39}) {
        const Vector3 at = camera->WorldToScreenPoint(boxes[static_cast<size_t>(i)]->transform().Position());
        EXPECT_GT(AtScreen(at.x, at.y).r, 60) << "box " << i;
    }
    // Midway between columns 0 and 1 (x = -5.25 and -3.75) and rows 0 and 1 (y = -3 and -1.5),
    // where no box reaches.
    const Vector3 between = camera->WorldToScreenPoint({-4.5f, -2.25f, 0});
    EXPECT_LT(AtScreen(between.x, between.y).r, 20) << "nothing is drawn between the boxes";
}

TEST_F(RendererTest, ABatchedObjectsOwnColourShowsAtOnce) {
    engine::Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    GameObject* left = engine::CreatePrimitive(engine::PrimitiveType::Box, "Left");
    GameObject* right = engine::CreatePrimitive(engine::PrimitiveType::Box, "Right");
    left->transform().SetPosition({-1, 0, 0});
    right->transform().SetPosition({1, 0, 0});
    auto white = Paint(Color::White());
    left->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(white);
    right->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(white);
    // Both boxes must be in one batch first, otherwise the colour change below would not test
    // leaving it.
    Run(3);
    ASSERT_EQ(renderer->Stats().staticBatches, 1);

    // material() gives this renderer a material of its own, while sharedMaterial would have turned
    // both boxes red. Only one Step follows, so the change has to show in the very next frame.
    right->GetComponent<engine::MeshRenderer>()->material().SetColor("_BaseColor", Color::Red());
    Step();
    Capture();
    // The centres of the near faces: the boxes are 1 deep, so the side towards the camera is at z
    // = -0.5.
    const Vector3 l = camera->WorldToScreenPoint({-1, 0, -0.5f}), r = camera->WorldToScreenPoint({1, 0, -0.5f});
    const Pixel lp = AtScreen(l.x, l.y), rp = AtScreen(r.x, r.y);
    EXPECT_GT(lp.g, 60) << "the left box keeps the shared white";
    // Red alone would also fit a white box; the low green in the next check tells the two apart.
    EXPECT_GT(rp.r, 60);
    EXPECT_LT(rp.g, 10) << "the right box turned red through its own material";
}

TEST_F(RendererTest, SkyShowsTexThenTex2AsBlendCubemapsGoesFromZeroToOne) {
    MakeCamera({0, 0, 0}, {0, 0, 10});
    engine::SkyColors red, blue;
    // One colour for all three parts makes each cubemap uniform, so the pixel does not depend on
    // the viewing direction.
    red.zenith = red.horizon = red.ground = {1, 0, 0, 1};
    blue.zenith = blue.horizon = blue.ground = {0, 0, 1, 1};
    auto sky = std::make_shared<Material>("Skybox/Blended");
    sky->SetTexture("_Tex", engine::SkyCubemap::Create(red, 8));
    sky->SetTexture("_Tex2", engine::SkyCubemap::Create(blue, 8));
    engine::RenderSettings::SetSkybox(sky);

    struct Case {
        float blend;
        int r, b;
    };
    // Blend 0.5 mixes the two colours evenly: 0.5 * 255 is 127.5, so red and blue are both
    // expected near 128.
    for (const Case c : {Case{0.0f, 255, 0}, Case{1.0f, 0, 255}, Case{0.5f, 128, 128}}) {
        sky->SetFloat("_BlendCubemaps", c.blend);
        Step();
        Capture();
        const Pixel p = At(Width / 2, Height / 2);
        EXPECT_NEAR(p.r, c.r, 3) << "blend " << c.blend;
        EXPECT_NEAR(p.b, c.b, 3) << "blend " << c.blend;
    }
}

TEST_F(RendererTest, ATransparentObjectInFrontOfTheSkyBlendsWithIt) {
    MakeCamera({0, 0, -4}, {0, 0, 0});
    engine::SkyColors blue;
    blue.zenith = blue.horizon = blue.ground = {0, 0, 1, 1};
    auto sky = std::make_shared<Material>("Skybox/Blended");
    sky->SetTexture("_Tex", engine::SkyCubemap::Create(blue, 8));
    engine::RenderSettings::SetSkybox(sky);
    auto glass = std::make_shared<Material>("Unlit");
    glass->SetColor("_BaseColor", {1, 0, 0, 0.5f});
    // The queue places the pane after the sky. Drawn earlier, it would have no sky behind it to
    // blend with.
    glass->SetRenderQueue(Material::TransparentQueue);
    GameObject* pane = engine::CreatePrimitive(engine::PrimitiveType::Box, "Pane");
    pane->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(glass);
    Step();
    Capture();
    const Pixel p = At(Width / 2, Height / 2);
    // One layer at alpha 0.5 gives 0.5 * 255 = 128 red and leaves 128 of the blue. If a second
    // face of the box were blended as well, it would be about 191 red and 64 blue.
    EXPECT_NEAR(p.r, 128, 4) << "half the red pane";
    EXPECT_NEAR(p.b, 128, 4) << "half the sky behind it";
}

TEST_F(RendererTest, TheSunLightsFacesTurnedToItAndFogFadesFarObjectsToTheFogColour) {
    engine::Camera* camera = MakeCamera({0, 0, -4}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({0, 0, 0}); // shining along +z, onto the box's near face
    sun->AddComponent<engine::Light>();
    GameObject* box = engine::CreatePrimitive(engine::PrimitiveType::Box, "Box");
    box->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(Color::White()));
    // Turned off first so that the lit and unlit readings differ by the light alone.
    engine::RenderSettings::SetFog(false);
    Step();
    Capture();
    const int litFace = At(Width / 2, Height / 2).Brightness();
    sun->transform().SetEulerAngles({0, 180, 0});
    Step();
    Capture();
    // Brightness adds up the three channels, 765 for pure white, so 200 is a clear drop and not
    // rounding.
    EXPECT_LT(At(Width / 2, Height / 2).Brightness(), litFace - 200) << "turned away, only ambient light is left";

    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor({1, 0, 1, 1});
    // The camera is at z = -4 and the box's near face at z = -0.5, 3.5 away. That is beyond the
    // end distance of 1, so the face must show the pure fog colour.
    engine::RenderSettings::SetFogStartDistance(0.5f);
    engine::RenderSettings::SetFogEndDistance(1.0f);
    Step();
    Capture();
    const Pixel fogged = At(Width / 2, Height / 2);
    EXPECT_GT(fogged.r, 250);
    EXPECT_LT(fogged.g, 5);
    EXPECT_GT(fogged.b, 250);
}

TEST_F(RendererTest, RimLightBrightensASilhouetteAndLeavesTheFacingMiddle) {
    engine::Camera* camera = MakeCamera({0, 0, -4}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    GameObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Ball");
    auto paint = Paint({0.2f, 0.2f, 0.6f, 1});
    ball->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paint);
    // Just inside the silhouette, and the middle, which faces the camera.
    const Vector3 edge = camera->WorldToScreenPoint({0.47f, 0, -0.17f}), middle = camera->WorldToScreenPoint({0, 0, -0.5f});
    Step();
    Capture();
    // The edge point lies on the surface of a ball of radius 0.5: 0.47² + 0.17² is about 0.25.
    // These readings without rim light are the base for the comparison below.
    const int plainEdge = AtScreen(edge.x, edge.y).Brightness(), plainMiddle = AtScreen(middle.x, middle.y).Brightness();
    // The ball shares this material, so setting the value here is enough for the next frame.
    paint->SetFloat("_Rim", 0.8f);
    Step();
    Capture();
    EXPECT_GT(AtScreen(edge.x, edge.y).Brightness(), plainEdge + 60);
    EXPECT_NEAR(AtScreen(middle.x, middle.y).Brightness(), plainMiddle, 3);
}

TEST_F(RendererTest, StatisticsOverlayPanelSitsInTheTopLeftCorner) {
    engine::Camera* camera = MakeCamera({0, 0, -4}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::White());
    Step();
    Capture();
    // Full white, 3 * 255, proves the corner was empty before the overlay is switched on.
    EXPECT_EQ(At(10, 10).Brightness(), 765);
    renderer->SetStatsOverlay(true);
    Step();
    Capture();
    EXPECT_LT(At(10, 10).Brightness(), 500) << "the overlay's panel sits in the top-left corner";
}

} // namespace

namespace {

// Needs nothing beyond the offscreen fixture; the class gives these tests a suite name of their
// own.
class ScreenPassTest : public rendertest::RenderFixture {};

TEST_F(ScreenPassTest, PassesDrawScreenQuadsOnTopOfTheSceneInOrderAndClipped) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    // Four corners in order round the rectangle, with texture coordinates from 0 to 1 and one
    // colour for all.
    auto quad = [](float x0, float y0, float x1, float y1, Color c) {
        return std::vector<engine::ScreenVertex>{{x0, y0, 0, 0, c}, {x1, y0, 1, 0, c}, {x1, y1, 1, 1, c}, {x0, y1, 0, 1, c}};
    };
    // Added first but with the higher order number, so the result shows that the number decides
    // the sequence and not the order of adding. The returned id is kept to remove the pass later.
    const int late = renderer->AddScreenPass(10, [&](engine::Renderer& r) {
        const auto v = quad(0, 0, 40, 40, Color::Green());
        // Limits the green quad to 20 by 20 pixels although it is 40 by 40, which leaves the red
        // one visible from 20 to 40.
        r.SetScreenClip(0, 0, 20, 20);
        r.DrawScreenQuads(nullptr, v.data(), v.size());
    });
    renderer->AddScreenPass(0, [&](engine::Renderer& r) {
        const auto v = quad(0, 0, 40, 40, Color::Red());
        r.DrawScreenQuads(nullptr, v.data(), v.size());
    });
    Step();
    Capture();
    EXPECT_GT(AtScreen(5, 5).g, 250) << "the later pass draws over the earlier one";
    EXPECT_LT(AtScreen(5, 5).r, 5);
    EXPECT_GT(AtScreen(30, 30).r, 250) << "outside the clip the earlier pass shows";
    // Outside both quads the black background of the scene remains.
    EXPECT_LT(AtScreen(60, 60).Brightness(), 5);

    renderer->RemoveScreenPass(late);
    Step();
    Capture();
    // With the green pass gone, the red pass, still registered, shows at the same pixel.
    EXPECT_GT(AtScreen(5, 5).r, 250);
    // Called here with no pass running; the test ends well if the call simply returns.
    std::vector<engine::ScreenVertex> outside = quad(0, 0, 10, 10, Color::White());
    renderer->DrawScreenQuads(nullptr, outside.data(), outside.size()); // ignored outside a pass
}

} // namespace
