#include "engine/camera/HideNearCamera.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class HideNearCameraTest : public testsupport::EngineFixture {};

} // namespace

// A figure's renderers go while the camera is within reach of its body and come back once the
// camera is past the margin; one its own code had switched off stays off.
TEST_F(HideNearCameraTest, RenderersHideWhileTheCameraIsCloseAndReturnPastTheMargin) {
    GameObject* figure = GameObject::Create("Figure");
    auto* hider = figure->AddComponent<HideNearCamera>();
    auto* body = GameObject::Create("Body", &figure->transform())->AddComponent<MeshRenderer>();
    auto* cape = GameObject::Create("Cape", &figure->transform())->AddComponent<MeshRenderer>();
    cape->SetEnabled(false);
    Camera* camera = GameObject::Create("Main")->AddComponent<Camera>();
    const Vector3 centre = hider->centre;

    struct Step {
        float away; // from the body's centre, metres
        bool shown;
    };
    for (const Step s : {Step{3, true}, Step{hider->distance - 0.1f, false},
                         Step{hider->distance + hider->margin * 0.5f, false},
                         Step{hider->distance + hider->margin + 0.1f, true}}) {
        camera->transform().SetPosition(centre + Vector3(0, 0, -s.away));
        Application::Instance().Step(1.0f / 60.0f);
        EXPECT_EQ(body->Enabled(), s.shown) << s.away;
        EXPECT_EQ(hider->IsHidden(), !s.shown) << s.away;
        EXPECT_FALSE(cape->Enabled());
    }
}
