/*
 * Checks what the engine answers about a scene without drawing it: where a drop shadow finds
 * ground, which camera counts as the main one and how it maps points between world and screen, and
 * what colours a generated sky holds. The shadow and camera tests place game objects by hand and
 * query them at once, with no frame stepped in between. The sky tests build no objects and call
 * SkyCubemap directly, so they do without the engine fixture. Expected heights and depths follow
 * from the positions and sizes set in each test.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/DropShadow.h"
#include "engine/render/SkyCubemap.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vector3;

class SceneQueriesTest : public testsupport::EngineFixture {};

TEST_F(SceneQueriesTest, DropShadowFindsTheHighestSurfaceBelowAndIgnoresItsOwnBody) {
    engine::GameObject* ground = engine::CreatePrimitive(engine::PrimitiveType::Box, "Ground");
    ground->transform().SetLocalScale({20, 1, 20});
    // The box is one unit high and centred at -0.5, so its top lies at y = 0 and it spans x from
    // -10 to 10.
    ground->transform().SetPosition({0, -0.5f, 0});
    engine::GameObject* ledge = engine::CreatePrimitive(engine::PrimitiveType::Box, "Ledge");
    // Unscaled, the ledge spans x from 2.5 to 3.5 and its top is at 1.5 + 0.5 = 2, so it is not
    // below the player at x = 0.
    ledge->transform().SetPosition({3, 1.5f, 0});
    engine::GameObject* player = engine::CreatePrimitive(engine::PrimitiveType::Capsule, "Player");
    player->transform().SetPosition({0, 5, 0});
    auto* shadow = player->AddComponent<engine::DropShadow>();

    Vector3 hit;
    ASSERT_TRUE(shadow->FindGround(hit));
    EXPECT_NEAR(hit.y, 0.0f, 1e-5f) << "its own capsule is not the ground";
    player->transform().SetPosition({3, 5, 0});
    ASSERT_TRUE(shadow->FindGround(hit));
    EXPECT_NEAR(hit.y, 2.0f, 1e-5f) << "the ledge top is above the ground";
    // x = 50 is far outside the ground's -10 to 10, so the search has no box to hit.
    player->transform().SetPosition({50, 5, 0});
    EXPECT_FALSE(shadow->FindGround(hit)) << "nothing below, no shadow";

    EXPECT_FLOAT_EQ(shadow->StrengthAt(0), shadow->Strength());
    EXPECT_LT(shadow->StrengthAt(10), shadow->StrengthAt(1)) << "higher up, fainter";
    EXPECT_FLOAT_EQ(shadow->StrengthAt(shadow->MaxDistance()), 0.0f);

    // The probe is static, not tied to this shadow. The player still stands at x = 50, where the
    // boxes gave no hit, so a result of -7 can come from the probe alone.
    engine::DropShadow::SetGroundProbe([](const Vector3& origin, float, Vector3& out) {
        out = {origin.x, -7, origin.z};
        return true;
    });
    ASSERT_TRUE(shadow->FindGround(hit));
    EXPECT_EQ(hit.y, -7.0f) << "an installed probe (physics) answers instead of the boxes";
}

TEST_F(SceneQueriesTest, MainCameraPrefersTheTaggedOneAndProjectsItsForwardToTheScreenCentre) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    // An untagged camera serves as the main one as long as no tagged camera exists.
    EXPECT_EQ(engine::Camera::Main(), other);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* main = object->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), main);

    object->transform().SetPosition({1, 2, 3});
    object->transform().SetEulerAngles({0, 90, 0}); // looking along +x
    // The point shares the camera's y and z and lies 11 - 1 = 10 units along its view, so it lands
    // mid-screen, and the returned z is that depth.
    const Vector3 ahead = main->WorldToScreenPoint({11, 2, 3});
    EXPECT_NEAR(ahead.x, engine::Screen::Width() / 2.0f, 0.5f);
    EXPECT_NEAR(ahead.y, engine::Screen::Height() / 2.0f, 0.5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    const Vector3 right = main->WorldToScreenPoint({11, 2, 2});
    EXPECT_GT(right.x, ahead.x) << "world -z is the camera's right when it looks along +x";

    // The reverse of the projection above: the centre of the screen must give back the camera's
    // forward, +x.
    const engine::Ray ray = main->ScreenPointToRay({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-4f);
    // The tag alone is not enough. Once its object is inactive the tagged camera is passed over
    // and the untagged one is chosen again.
    object->SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), other);
}

TEST(SkyCubemapTest, FacesHoldZenithAboveHorizonAroundAndGroundBelow) {
    engine::SkyColors c;
    c.zenith = {0, 0, 1, 1};
    c.horizon = {1, 1, 1, 1};
    c.ground = {0, 1, 0, 1};
    auto cube = engine::SkyCubemap::Create(c, 16);
    ASSERT_EQ(cube->Kind(), engine::TextureKind::Cubemap);
    // The third argument picks the face: 2 looks up, 3 looks down and 4 is a side. The coordinates
    // 0.5, 0.5 are the middle of that face.
    const engine::Color up = cube->Sample(0.5f, 0.5f, 2), down = cube->Sample(0.5f, 0.5f, 3);
    EXPECT_GT(up.b, 0.95f);
    EXPECT_LT(up.r, 0.1f);
    EXPECT_GT(down.g, 0.95f);
    EXPECT_LT(down.r, 0.1f);
    // The middle row of a side face looks at the horizon.
    const engine::Color side = cube->Sample(0.5f, 0.5f, 4);
    // The horizon is the one colour here with any red, so red measures how much of it reaches this
    // texel.
    EXPECT_GT(side.r, 0.6f);
    // Column 7.5 is the middle of columns 0 to 15, and row 0 is the first row.
    const Vector3 top = engine::SkyCubemap::FaceDirection(4, 7.5f, 0, 16);
    EXPECT_GT(top.y, 0.5f) << "the first row of a side face is its top";
}

TEST(SkyCubemapTest, CloudsFillTheSkyOverheadAndThinOutBeforeTheHorizon) {
    engine::SkyColors clear;
    clear.zenith = {0.2f, 0.4f, 0.9f, 1};
    engine::SkyColors cloudy = clear;
    cloudy.cloudCover = 0.6f;
    int cloudedOverhead = 0, total = 0;
    float worstAtHorizon = 0;
    for (int i = 0; i < 64; ++i) {
        // 64 steps of 0.098 make about 6.27 radians, just under a full turn, so the samples go
        // round the sky once.
        const float yaw = static_cast<float>(i) * 0.098f;
        for (float up : {0.5f, 0.8f, 1.2f}) {
            const Vector3 d{std::cos(yaw), up, std::sin(yaw)};
            const engine::Color a = engine::SkyCubemap::ColorToward(clear, d), b = engine::SkyCubemap::ColorToward(cloudy, d);
            // The comparison adds 1 or 0. Clouds are told from the clear sky by the red they add,
            // since the clear zenith has just 0.2 of it.
            cloudedOverhead += b.r - a.r > 0.2f;
            ++total;
        }
        // A rise of 0.02 over a level distance of 1 is about one degree above the horizon.
        const Vector3 level{std::cos(yaw), 0.02f, std::sin(yaw)};
        const engine::Color a = engine::SkyCubemap::ColorToward(clear, level), b = engine::SkyCubemap::ColorToward(cloudy, level);
        worstAtHorizon = std::max({worstAtHorizon, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // 64 directions at 3 heights give a total of 192, so with integer division the clouded count
    // must lie above 38 and below 153.
    EXPECT_GT(cloudedOverhead, total / 5) << "a good part of the sky overhead is cloud";
    EXPECT_LT(cloudedOverhead, total * 4 / 5) << "with blue between the clouds";
    EXPECT_EQ(worstAtHorizon, 0.0f) << "the horizon keeps the colour the fog takes";
}

} // namespace
