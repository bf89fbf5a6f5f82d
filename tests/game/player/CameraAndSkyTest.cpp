/*
 * Checks the camera pivot's rotation, the switch between virtual cameras, the sky fade with its
 * ambient light, and the field of view on a portrait screen. Each test builds its own objects,
 * sets the components' public fields and steps the engine by hand, so elapsed time is the number
 * of frames times their length. The camera switch and field of view tests keep their object
 * inactive until its components are set up.
 */
#include "engine/assets/Resources.h"
#include "engine/camera/CameraCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyAsset.h"
#include "engine/render/Texture.h"
#include "engine/core/Time.h"
#include "game/player/AutoSizeCamera.h"
#include "game/player/CameraControllerC.h"
#include "game/player/CustomBlenderC.h"
#include "game/player/VirtualCameraControllerC.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;

namespace {

class CameraAndSkyTest : public testsupport::EngineFixture {};

// The tests tell skies apart by which texture object they get back, so one white pixel is enough
// for each.
std::shared_ptr<Texture> Sky(const char* name) { return Texture::Create2D(1, 1, {255, 255, 255, 255}, name); }

} // namespace

TEST_F(CameraAndSkyTest, PivotPitchIsClampedAndSensitivitySetsTheStrength) {
    auto* pivot = GameObject::Create("Pivot")->AddComponent<CameraControllerC>();
    pivot->baseRotateStrength = 0.3f;
    pivot->rotateStrengthRange = 0.2f;
    // Strength runs from base minus range to base plus range: 0.3 - 0.2 = 0.1 at sensitivity 0 and
    // 0.3 + 0.2 = 0.5 at 1. The last pair leaves 0.5 in force for the input below.
    const std::pair<float, float> sensitivities[] = {{0.0f, 0.1f}, {0.5f, 0.3f}, {1.0f, 0.5f}};
    for (auto [s, strength] : sensitivities) {
        pivot->UpdateRotateStrength(s);
        EXPECT_NEAR(pivot->rotateStrength, strength, 1e-5f);
    }
    pivot->targetAngle = {0, 0, 0};
    pivot->UpdateInput({0, 10000}); // far up
    EXPECT_EQ(pivot->targetAngle.x, -88.0f);
    pivot->UpdateInput({0, 10000});
    EXPECT_EQ(pivot->targetAngle.x, -88.0f);
    // Ten units at strength 0.5 turn the pivot 5 degrees, from -88 to -83. If the overshoot of the
    // two big pushes were stored, the angle would still read -88 here.
    pivot->UpdateInput({0, -10}); // back down responds at once
    EXPECT_NEAR(pivot->targetAngle.x, -83.0f, 1e-4f);
    pivot->UpdateInput({100, 0});
    EXPECT_NEAR(pivot->targetAngle.y, 50.0f, 1e-4f); // yaw is not limited
}

TEST_F(CameraAndSkyTest, TeleportSwitchesCamerasAndPausesCollidersForTheBlendInRealTime) {
    auto* brain = GameObject::Create("Main")->AddComponent<CameraBrain>();
    brain->defaultBlendTime = 0.5f;
    GameObject* rig = GameObject::Create("Cameras");
    rig->SetActive(false);
    auto* a = GameObject::Create("A", &rig->transform())->AddComponent<VirtualCamera>();
    auto* b = GameObject::Create("B", &rig->transform())->AddComponent<VirtualCamera>();
    auto* collider = b->gameObject().AddComponent<CameraCollider>();
    auto* controller = rig->AddComponent<VirtualCameraControllerC>();
    controller->cameras = {a, b};
    controller->mainCamera = brain;
    rig->SetActive(true);
    GameObject* pivot = GameObject::Create("Pivot");

    Time::SetTimeScale(0.1f); // slow motion must not stretch the pause
    controller->SetCameraFollow(*pivot, true);
    EXPECT_EQ(controller->currentCamera.Get(), b);
    EXPECT_FALSE(a->Enabled());
    EXPECT_EQ(b->follow.Get(), pivot);
    EXPECT_FALSE(collider->Enabled());
    Run(27, 1.0f / 60.0f); // 0.45 s of real time
    EXPECT_FALSE(collider->Enabled());
    // Now 33 frames have run, 0.55 s of real time, which is past the 0.5 s blend. At time scale
    // 0.1 that is only 0.055 s of game time, so a pause counted in scaled time would still hold.
    Run(6, 1.0f / 60.0f);
    EXPECT_TRUE(collider->Enabled());
    controller->SetCameraFollow(*pivot, true); // past the end of the list: back to the first
    EXPECT_EQ(controller->currentCamera.Get(), a);
}

TEST_F(CameraAndSkyTest, SkyFadeRestartsFromTheLastTarget) {
    auto* blender = GameObject::Create("Sky")->AddComponent<CustomBlenderC>();
    blender->timeBlend = 1.0f;
    blender->blendMaterial = std::make_shared<Material>("Skybox/Blended", "Sky");
    auto first = Sky("first"), second = Sky("second"), third = Sky("third");
    blender->defaultTexture = first;
    Step();
    blender->ChangeSkybox(second);
    Run(30, 1.0f / 60.0f);
    float midway = blender->blendMaterial->GetFloat("_BlendCubemaps");
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.99f);
    blender->ChangeSkybox(third); // jumps to "second" and fades on from there
    EXPECT_EQ(blender->blendMaterial->GetTexture("_Tex"), second);
    EXPECT_EQ(blender->blendMaterial->GetTexture("_Tex2"), third);
    EXPECT_EQ(blender->blendMaterial->GetFloat("_BlendCubemaps"), 0.0f);
    // 70 frames are about 1.17 s, enough for a whole one-second fade counted from the restart at
    // 0.
    Run(70, 1.0f / 60.0f);
    EXPECT_NEAR(blender->blendMaterial->GetFloat("_BlendCubemaps"), 1.0f, 1e-4f);
    EXPECT_EQ(blender->currentTexture, third);
}

TEST_F(CameraAndSkyTest, EachWorldsSkyFadesInItsOwnAmbientLight) {
    auto* blender = GameObject::Create("Sky")->AddComponent<CustomBlenderC>();
    blender->timeBlend = 1.0f;
    Step();
    const auto* ice = Resources::Load<SkyAsset>("Skies/IcePeak");
    const auto* park = Resources::Load<SkyAsset>("Skies/GreenPark");
    ASSERT_TRUE(ice && park);
    EXPECT_NE(ice->ambientSky, park->ambientSky) << "the worlds are lit differently";
    const Color before = RenderSettings::AmbientSkyColor();
    blender->ChangeSky(ResourcePath{"Skies/IcePeak"});
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), before) << "the fade starts from the light that was";
    Run(30);
    const Color midway = RenderSettings::AmbientSkyColor();
    // Red and blue changes are added up, so a shift in either channel is enough to show that the
    // light is on its way.
    EXPECT_GT(std::fabs(midway.b - before.b) + std::fabs(midway.r - before.r), 0.01f);
    // After 66 frames in all the fade must be over, so the light is compared exactly with the
    // asset's own colours.
    Run(36);
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), ice->ambientSky);
    EXPECT_EQ(RenderSettings::AmbientGroundColor(), ice->ambientGround);
    EXPECT_EQ(blender->currentTexture, ice->Cubemap());
}

TEST_F(CameraAndSkyTest, AutoSizeRatioOnAPortraitScreen) {
    Screen::SetSize(1080, 1920);
    // The screen's aspect, 0.5625, over the reference aspect, 1.7778, gives 0.3164. The same
    // factor takes the 60 degree field of view below to about 18.98.
    EXPECT_NEAR(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width, {1920, 1080}),
                (1080.0f / 1920.0f) / (1920.0f / 1080.0f), 1e-5f);
    GameObject* o = GameObject::Create("Camera");
    // Inactive while it is built, so the 60 degrees are set before the resizing component becomes
    // active and scales them.
    o->SetActive(false);
    o->AddComponent<Camera>()->SetFieldOfView(60);
    o->AddComponent<KeloExtension::AutoSizeCamera>();
    o->SetActive(true);
    EXPECT_NEAR(o->GetComponent<Camera>()->FieldOfView(), 60 * 0.31640625f, 1e-3f);
    // The screen size is static state that outlives the camera object, so the default is put back.
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}
