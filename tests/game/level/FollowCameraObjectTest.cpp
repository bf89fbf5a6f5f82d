/*
 * Checks that an object with FollowCameraObjectC takes on the world rotation of the camera tagged
 * MainCamera, and keeps its own rotation when the scene has no camera. Each check runs after at
 * least one frame, since the component does its work during the step.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/FollowCameraObjectC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::math::Euler;

class FollowCameraObjectTest : public testsupport::EngineFixture {};

// Compares the angle between the two rotations, so one tolerance covers all axes.
void ExpectSameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    EXPECT_NEAR(engine::math::Angle(a, b), 0.0f, 0.01f);
}

TEST_F(FollowCameraObjectTest, BillboardKeepsFacingTheMainCameraAsItTurns) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetRotation(Euler(20, 135, 0));
    auto* parent = engine::GameObject::Create("Sign Post");
    parent->transform().SetRotation(Euler(0, -60, 10)); // the world rotation is matched, not the local
    auto* sign = engine::GameObject::Create("Sign", &parent->transform());
    sign->AddComponent<FollowCameraObjectC>();

    Step();
    ExpectSameRotation(sign->transform().Rotation(), camera->transform().Rotation());

    // A second, different rotation shows that the sign follows each frame and was not just aligned
    // once at the start.
    camera->transform().SetRotation(Euler(-5, 250, 3));
    Step();
    ExpectSameRotation(sign->transform().Rotation(), camera->transform().Rotation());
}

TEST_F(FollowCameraObjectTest, WithoutACameraTheBillboardStaysAsPlaced) {
    auto* sign = engine::GameObject::Create("Sign");
    sign->transform().SetRotation(Euler(0, 45, 0));
    sign->AddComponent<FollowCameraObjectC>();
    Run(3);
    ExpectSameRotation(sign->transform().Rotation(), Euler(0, 45, 0));
}

} // namespace
