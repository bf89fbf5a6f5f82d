/*
 * Checks which spheres, given by centre and radius, count as visible to the main camera. A sphere
 * is culled when it lies wholly outside the view or wholly past the fog's end.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ViewCulling.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ViewCullingTest : public testsupport::EngineFixture {};

} // namespace

TEST_F(ViewCullingTest, WhatACameraShowsBeforeTheFogEndsIsSeen) {
    EXPECT_TRUE(ViewCulling::Visible({0, 0, -500}, 1)) << "with no camera everything counts as seen";
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().LookAt({0, 0, 1});
    eye->AddComponent<Camera>();
    // One frame is stepped after the camera is added and before the cases are asked.
    Step();
    struct Case {
        const char* what;
        Vector3 centre;
        float radius;
        bool fog;
        bool seen;
    };
    // Radius decides the border cases: at 200 m a sphere of radius 1 starts at 199 and is hidden
    // by fog, while one of radius 30 starts at 170 and is seen.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 1, true, true},
        {"behind", {0, 0, -10}, 1, true, false},
        {"far to the side", {60, 0, 10}, 1, true, false},
        {"beside the view, reaching into it", {25, 0, 10}, 20, true, true},
        {"beyond the fog", {0, 0, 200}, 1, true, false},
        {"beyond the fog, reaching back into it", {0, 0, 200}, 30, true, true},
        {"far ahead without fog", {0, 0, 500}, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderSettings::SetFog(c.fog);
        EXPECT_EQ(ViewCulling::Visible(c.centre, c.radius), c.seen);
    }
}
