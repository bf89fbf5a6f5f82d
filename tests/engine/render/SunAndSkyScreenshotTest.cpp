/*
 * Draws small outdoor scenes and measures pixels to check that distant ground melts into the sky,
 * that the sun casts shadows without darkening lit faces, and that detail textures and vertex
 * colours reach the picture. Helpers on the fixture build the camera, coloured blocks and a foggy
 * horizon scene, and measure colour steps between pixels. A test sets up its scene, runs frames,
 * captures, and then samples at points projected through the camera. Several tests change one
 * setting, capture again and compare the two pictures, so readings from the first must be stored
 * before the second capture.
 */
#include "RenderTestContext.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyAsset.h"
#include "engine/render/SkyCubemap.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using rendertest::Pixel;

// Pictures of the sky and the sun on OpenGL 3.3 core and on OpenGL ES 3.0, the phone's API.
class SunAndSkyScreenshotTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Must come before the base set-up, which prepares rendering for the chosen API.
        gles = GetParam();
        RenderFixture::SetUp();
    }

    engine::Camera* MakeCamera(const Vector3& position, const Vector3& lookAt) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition(position);
        // LookAt depends on where the object stands, so the position has to be set first.
        object->transform().LookAt(lookAt);
        return object->AddComponent<engine::Camera>();
    }

    GameObject* Block(const Vector3& centre, const Vector3& size, const Color& colour) {
        GameObject* box = engine::CreatePrimitive(engine::PrimitiveType::Box, "Block");
        box->transform().SetPosition(centre);
        // The primitive box has sides of one unit, so the scale is the block's size in metres and
        // its faces lie half of it from the centre.
        box->transform().SetLocalScale(size);
        // Each block gets a material of its own, so colouring one leaves the others as they are.
        auto paint = std::make_shared<engine::Material>();
        paint->SetColor("_BaseColor", colour);
        box->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paint);
        return box;
    }

    // Flat ground ending 400 m ahead under `sky`, with fog from 20 to 120 m and a far land above
    // the horizon, seen from 3 m up.
    engine::Camera* HorizonScene(const std::shared_ptr<engine::Texture>& sky) {
        engine::Camera* camera = MakeCamera({0, 3, 0}, {0, 3, 100});
        auto material = std::make_shared<engine::Material>("Skybox/Blended");
        // Both slots hold the same cubemap, so a blend between them shows that one sky whatever
        // the blend amount.
        material->SetTexture("_Tex", sky);
        material->SetTexture("_Tex2", sky);
        engine::RenderSettings::SetSkybox(material);
        engine::RenderSettings::SetFogStartDistance(20);
        engine::RenderSettings::SetFogEndDistance(120);
        // Centred at z = 180 and 440 long, the ground runs from z = -40 to 400, with its top at y
        // = 0.
        Block({0, -0.5f, 180}, {400, 1, 440}, {0.3f, 0.7f, 0.3f, 1});
        // The far land spans x from -50 to -10, y from 2 to 10 and z from 290 to 310, well past
        // the fog's end at 120.
        Block({-30, 6, 300}, {40, 8, 20}, {0.8f, 0.5f, 0.3f, 1});
        return camera;
    }

    // From well above the horizon, past the ground's far edge, down to where the fog thins, no two
    // neighbouring rows differ by more than a step too small to see.
    void ExpectNoBandAtTheHorizon(const engine::Camera& camera) {
        // Screen points count y upward from the bottom while At counts rows downward from the top,
        // so y is flipped. The ground's far edge at 400 m therefore gets a smaller row number than
        // the ground at 120 m, where the fog ends.
        const int edge = Height - 1 - static_cast<int>(camera.WorldToScreenPoint({0, 0, 400}).y);
        const int thinning = Height - 1 - static_cast<int>(camera.WorldToScreenPoint({0, 0, 120}).y);
        // Guards the loop below: if the two rows met or swapped, too little of the fogged ground
        // would be compared for the test to mean anything.
        ASSERT_LT(edge + 2, thinning);
        for (int x : {Width / 4, Width / 2, Width * 3 / 4}) {
            int worst = 0;
            // Starts ten rows above the ground's edge, in the sky, and stops before the row where
            // the fog begins to thin, since ground colour rightly shows from there on.
            for (int y = edge - 10; y < thinning - 1; ++y) worst = std::max(worst, ColourStep(At(x, y), At(x, y + 1)));
            EXPECT_LE(worst, 4) << "colour step between neighbouring rows at the horizon, x = " << x;
        }
    }

    static int ColourStep(const Pixel& a, const Pixel& b) {
        // The largest channel difference counts, not the average, so a shift in one channel is not
        // watered down. For (200, 100, 50) and (198, 107, 50) the step is 7.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
};

INSTANTIATE_TEST_SUITE_P(Api, SunAndSkyScreenshotTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OpenGLES30" : "OpenGL33"); });

TEST_P(SunAndSkyScreenshotTest, FarGroundFadesIntoAnEveningSkyWithNoBandAtTheHorizon) {
    engine::SkyColors evening; // a horizon far from the default fog colour
    evening.zenith = {0.30f, 0.40f, 0.70f, 1};
    evening.horizon = {0.95f, 0.70f, 0.50f, 1};
    evening.ground = {0.40f, 0.35f, 0.35f, 1};
    engine::Camera* camera = HorizonScene(engine::SkyCubemap::Create(evening, 32));
    Run(2);
    Capture();
    ExpectNoBandAtTheHorizon(*camera);
    // z = 290 is the land's near face. x = -58 lies beyond its left end at -50, so the second
    // sample shows bare sky, and both are read on the same row because the sky changes with
    // height.
    const Vector3 land = camera->WorldToScreenPoint({-30, 6, 290}), beside = camera->WorldToScreenPoint({-58, 6, 290});
    EXPECT_LE(ColourStep(AtScreen(land.x, land.y), AtScreen(beside.x, land.y)), 4) << "a land past the fog is the sky's colour";
}

TEST_P(SunAndSkyScreenshotTest, EveryShippedSkyMeetsTheFarGroundWithNoBand) {
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    int skies = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(SKYCLIMB_CONTENT_DIR) + "/Skies")) {
        // Resource paths carry no extension, so a file whose stem is Dusk would be loaded as
        // Skies/Dusk.
        const std::string path = "Skies/" + file.path().stem().string();
        SCOPED_TRACE(path);
        // HorizonScene adds a new camera and new blocks on each pass, so the engine is reset
        // first, and the content folder is set again after the reset and before the load.
        engine::ResetEngine();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        auto* sky = engine::Resources::Load<engine::SkyAsset>(path);
        ASSERT_NE(sky, nullptr);
        engine::Camera* camera = HorizonScene(sky->Cubemap());
        Run(2);
        Capture();
        ExpectNoBandAtTheHorizon(*camera);
        ++skies;
    }
    // Without this count the test would pass on an empty folder, having checked no sky at all.
    EXPECT_GE(skies, 4);
}

TEST_P(SunAndSkyScreenshotTest, ARaisedBoxCastsASoftSunShadowAndLitFacesStayClean) {
    engine::Camera* camera = MakeCamera({0, 9, -13}, {0, 0, 0});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({55, 25, 0});
    sun->AddComponent<engine::Light>();
    Block({0, -0.5f, 0}, {30, 1, 30}, {0.4f, 0.75f, 0.35f, 1});
    Block({0, 3, 0}, {2, 2, 2}, {0.9f, 0.9f, 0.9f, 1}); // two metres above the ground
    const Vector3 down = engine::math::Normalized(sun->transform().Forward());
    // down.y is negative, so the factor is positive and brings y from 3 to 0. With the sun pitched
    // 55 degrees down.y is about -0.82, the factor about 3.66, and the shadow's middle falls near
    // (0.89, 0, 1.90), not straight below the box.
    const Vector3 shade = Vector3(0, 3, 0) + down * (-3.0f / down.y); // the box's centre, along the sun to the ground
    const Vector3 open = shade + Vector3(-5, 0, 0);

    // Reads the latest capture, so the same world point can be measured with shadows on and later
    // with them off.
    auto brightness = [&](const Vector3& world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return AtScreen(s.x, s.y).Brightness();
    };
    // Lit places: open ground all around, and the box's own sunny top.
    const std::vector<Vector3> lit = {open, open + Vector3(0, 0, 3), {5, 0, -4}, {-3, 0, -6}, {0, 4, 0}};
    Run(2);
    Capture();
    const int ground = brightness(open);
    EXPECT_LT(brightness(shade), ground * 0.7f) << "the ground under the raised box is in its shadow";
    std::vector<int> shadowed;
    // Stored now, because the next capture replaces the picture these values come from.
    for (const Vector3& p : lit) shadowed.push_back(brightness(p));

    // A shadow distance of zero turns sun shadows off, and the rest of the scene stays as it was.
    engine::RenderSettings::SetShadowDistance(0);
    Step();
    Capture();
    EXPECT_NEAR(brightness(shade), ground, 6) << "no sun shadow when it is turned off";
    // Places the sun reaches must look the same with and without shadows. A drop of more than 3
    // would mean a surface is casting a shadow on itself.
    for (size_t i = 0; i < lit.size(); ++i)
        EXPECT_NEAR(shadowed[i], brightness(lit[i]), 3) << "a lit face does not shade itself, place " << i;
}

TEST_P(SunAndSkyScreenshotTest, TheShippedGrassIsGrainedByItsDetailTextureAndVertexColoursTintAMesh) {
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    engine::Camera* camera = MakeCamera({0, 6, -6}, {0, 0, 2});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    GameObject* field = Block({0, -0.5f, 4}, {30, 1, 30}, Color::White());
    auto* grass = engine::Resources::Load<engine::MaterialAsset>("Materials/Grass");
    ASSERT_NE(grass, nullptr);
    ASSERT_NE(grass->SharedMaterial()->GetTexture("_DetailTex"), nullptr);
    auto* renderer = field->GetComponent<engine::MeshRenderer>();
    // Replaces the plain white material that Block put on the field.
    renderer->SetSharedMaterial(grass->SharedMaterial());

    // A box whose upper corners are painted red on a white material.
    engine::MeshData data = engine::PrimitiveMesh::Box();
    // The box mesh is centred on its origin, so y > 0 picks the upper corners. One colour is added
    // per vertex, in vertex order.
    for (const Vector3& v : data.vertices) data.colors.push_back(v.y > 0 ? Color{1, 0, 0, 1} : Color::White());
    GameObject* painted = Block({0, 0.5f, 2}, {1, 1, 1}, Color::White());
    // The mesh data is moved into the new mesh, so `data` must not be used after this line.
    painted->GetComponent<engine::MeshFilter>()->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data), "Painted"));

    // How much neighbouring pixels of the field differ, on average over a patch of it.
    auto roughness = [&] {
        int sum = 0, count = 0;
        // Takes pixel pairs x and x + 1 over the lowest quarter of the picture, leaving a margin
        // at the borders. A smooth surface gives a value near zero, and grain raises it.
        for (int y = Height * 3 / 4; y < Height - 4; ++y)
            for (int x = 10; x < Width - 10; ++x, ++count) sum += std::abs(At(x, y).Brightness() - At(x + 1, y).Brightness());
        return static_cast<float>(sum) / static_cast<float>(count);
    };
    Run(2);
    Capture();
    const float grained = roughness();
    // The painted box is one metre high and stands on the ground, so its lid is at y = 1. All
    // corners of the lid are red, which makes it red throughout.
    const Vector3 top = camera->WorldToScreenPoint({0, 1.0f, 2});
    const Pixel lid = AtScreen(top.x, top.y);
    EXPECT_GT(lid.r, lid.g + 60) << "the red of the box's upper corners";

    // A copy is changed, since setting the strength on the shared material would alter the loaded
    // grass asset itself.
    auto smooth = std::make_shared<engine::Material>(*grass->SharedMaterial());
    smooth->SetFloat("_DetailStrength", 0.0f);
    renderer->SetSharedMaterial(smooth);
    Step();
    Capture();
    // `grained` comes from the first picture, while this call measures the second, drawn without
    // detail.
    EXPECT_GT(grained, roughness() + 1.0f) << "the grass has grain the plain colour has not";
}

} // namespace
