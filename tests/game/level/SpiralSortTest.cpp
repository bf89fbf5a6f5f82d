/*
 * Sorts four children of a staircase and checks that step i sits on the local y axis at 0.5 × i,
 * yawed by 30 × i degrees.
 */
#include "game/level/SpiralSortC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class SpiralSortTest : public testsupport::EngineFixture {};

TEST_F(SpiralSortTest, ChildrenRiseAndTurnStepByStepInChildOrder) {
    auto* root = engine::GameObject::Create("Stairs");
    root->transform().SetPosition({5, 5, 5});
    auto* sort = root->AddComponent<SpiralSortC>();
    sort->stepHeight = 0.5f;
    sort->stepAngle = 30;
    std::vector<engine::Transform*> steps;
    for (int i = 0; i < 4; ++i) {
        auto* step = engine::GameObject::Create("Step", &root->transform());
        // Starts from an offset and a tilt, so the checks fail if sorting keeps part of the old
        // pose.
        step->transform().SetLocalPosition({1, 2, 3});
        step->transform().SetLocalEulerAngles({10, 0, 20});
        steps.push_back(&step->transform());
    }

    sort->Sort();

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Vector3 p = steps[static_cast<size_t>(i)]->LocalPosition();
        EXPECT_NEAR(p.x, 0, 1e-5f);
        EXPECT_NEAR(p.y, 0.5f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(p.z, 0, 1e-5f);
        Vector3 forward = steps[static_cast<size_t>(i)]->LocalRotation() * Vector3(0, 0, 1);
        EXPECT_NEAR(forward.y, 0, 1e-5f) << "no pitch or roll left";
        // The last step, i = 3, turns 90 degrees, well under the 180 where a signed angle would
        // change sign.
        EXPECT_NEAR(engine::math::SignedAngle({0, 0, 1}, forward, {0, 1, 0}), 30.0f * static_cast<float>(i), 1e-3f);
    }
}

} // namespace
