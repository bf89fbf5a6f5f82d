/*
 * Tests how a third-person virtual camera trails its target through jumps, sudden height changes,
 * long falls and high arcs. Tests move the target, step the engine, then read the resulting view
 * from the CameraBrain's transform, since that is where the virtual camera's pose ends up. The
 * fixture starts with a plain rig, and each test changes only the body settings it is about.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;

namespace {

// The follow camera as a jump shows it: the target at a pivot 10 m in front of the view,
// pitched down a little, as the player's camera pivot is.
class ThirdPersonFollowTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = GameObject::Create("pivot");
        target->transform().SetPosition({0, 1.5f, 0});
        // This 18 degree pitch is the baseline to which the falling test adds its tilt.
        target->transform().SetEulerAngles({18, 0, 0});
        camera = GameObject::Create("follow")->AddComponent<VirtualCamera>();
        camera->follow = target;
        camera->lookAt = target;
        camera->lens.fieldOfView = 60;
        camera->body.shoulderOffset = {0, 0, 0};
        camera->body.verticalArmLength = 0;
        camera->body.damping = 0.1f;
        // Ten times the general damping: height trails slowly while sideways movement is followed
        // closely, the contrast the jump test measures.
        camera->body.verticalDamping = 1.0f;
        brain = GameObject::Create("main")->AddComponent<CameraBrain>();
        // Lets the brain take up the follow pose, because tests read its position as their
        // starting point.
        Step();
    }

    // Degrees between the view's axis and the direction to a point; positive below the axis.
    float PitchBelowAxis(const Vector3& point) const {
        const Vector3 to = math::Normalized(point - brain->transform().Position());
        const Vector3 forward = brain->transform().Forward();
        // Compares elevation angles only, which is enough while the points lie straight ahead.
        // With the axis 18 degrees down and a point 48 degrees down the result is 30, right at the
        // lower edge of a 60 degree view.
        return (std::asin(math::Clamp(-to.y, -1.0f, 1.0f)) - std::asin(math::Clamp(-forward.y, -1.0f, 1.0f))) * math::Rad2Deg;
    }

    GameObject* target = nullptr;
    VirtualCamera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(ThirdPersonFollowTest, AJumpMovesTheFigureOnScreenWhileASideStepIsFollowedClosely) {
    const Vector3 start = brain->transform().Position();
    // A 1.3 m jump, up in 0.32 s, with a 1.3 m step to the side over the same time.
    const float up = 8.0f, gravity = 25.0f;
    float t = 0;
    // The top comes at 8 / 25 = 0.32 s, so the loop ends after 20 frames at t = 0.333, with a rise
    // of about 1.28 m.
    while (t < up / gravity) {
        Step(1.0f / 60.0f);
        t += 1.0f / 60.0f;
        target->transform().SetPosition({1.3f * t / (up / gravity), 1.5f + up * t - 0.5f * gravity * t * t, 0});
    }
    // The loop moves the target after stepping, so its last position needs one more frame to reach
    // the camera.
    Step(1.0f / 60.0f);
    const Vector3 moved = brain->transform().Position() - start;
    const float rise = target->transform().Position().y - 1.5f;
    EXPECT_GT(rise, 1.2f);
    EXPECT_LT(moved.y, rise * 0.6f) << "the view rises much less than the figure, so the jump shows";
    EXPECT_GT(moved.y, rise * 0.2f) << "but it does follow";
    EXPECT_GT(moved.x, 1.3f * 0.8f) << "sideways it keeps up";

    // Standing on a new ledge, the view settles on it.
    Run(120);
    EXPECT_NEAR(brain->transform().Position().y - start.y, target->transform().Position().y - 1.5f, 0.01f);
}

TEST_F(ThirdPersonFollowTest, TheTrailingViewNeverLetsTheFigureFartherThanTheLagAllows) {
    camera->body.maxVerticalLag = 2.0f;
    // The camera's resting height over the target, taken out below so that only the lag remains.
    const float above = brain->transform().Position().y - target->transform().Position().y;
    for (float y : {30.0f, -20.0f}) { // a spring shot, then a drop, each far in one frame
        target->transform().SetPosition({0, y, 0});
        Step();
        // At y = 30 the camera must sit 2 m short of its resting height over the target, and at y
        // = -20 the same 2 m above it. The absolute value covers both directions.
        EXPECT_NEAR(std::abs(brain->transform().Position().y - above - y), 2.0f, 1e-3f) << "to " << y;
    }
}

TEST_F(ThirdPersonFollowTest, FallingFastTiltsTheViewDownAndLandingBringsItBack) {
    camera->body.maxLookDown = 15;
    camera->body.lookDownSpeed = 8;
    camera->body.lookDownFullSpeed = 20;
    struct Case {
        float fallSpeed;
        float tilt;
    };
    // The tilt grows linearly between the two speeds: at 14 m/s it is (14 - 8) / (20 - 8) * 15 =
    // 7.5 degrees. A fall at 4 stays under the threshold, and one at 30 is held at the maximum.
    for (const Case& c : {Case{4, 0}, Case{14, 7.5f}, Case{30, 15}}) {
        SCOPED_TRACE(testing::Message() << "falling at " << c.fallSpeed << " m/s");
        // A second and a half at constant speed lets the smoothed fall speed and tilt settle
        // before they are checked.
        for (int frame = 0; frame < 90; ++frame) {
            target->transform().Translate({0, -c.fallSpeed / 60.0f, 0}, true);
            Step(1.0f / 60.0f);
        }
        EXPECT_NEAR(camera->FallSpeed(), c.fallSpeed, 0.05f);
        EXPECT_NEAR(camera->LookDown(), c.tilt, 0.1f);
        const float viewPitch = std::asin(-brain->transform().Forward().y) * math::Rad2Deg;
        EXPECT_NEAR(viewPitch, 18 + c.tilt, 0.1f) << "the pivot's own pitch, and the tilt";
    }
    Run(90); // landed
    EXPECT_NEAR(camera->LookDown(), 0, 0.05f);
}

TEST_F(ThirdPersonFollowTest, TheSpotBelowAHighJumpStaysInTheView) {
    GameObject* ground = GameObject::Create("ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    // One metre thick and centred at -0.5, so its top lies at y = 0, where the checked spot is.
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    target->transform().SetPosition({0, 16, 0}); // the top of a spring's arc
    struct Case {
        uint32_t groundLayers;
        bool inView;
    };
    // An empty layer mask turns the ground search off; all bits set lets it find the box.
    for (const Case& c : {Case{0, false}, Case{~0u, true}}) {
        SCOPED_TRACE(c.groundLayers ? "looking for the ground" : "not looking");
        camera->body.groundLayers = c.groundLayers;
        camera->body.verticalDamping = 0;
        Run(120);
        const float below = PitchBelowAxis({0, 0, 0});
        const float halfView = camera->lens.fieldOfView * 0.5f;
        // Half of the 60 degree view is 30, so a spot less than 30 degrees below the axis is above
        // the bottom edge.
        EXPECT_EQ(below < halfView, c.inView) << below << " degrees below the axis";
        EXPECT_GT(PitchBelowAxis(target->transform().Position()), -halfView) << "the figure stays in the view too";
    }
}

} // namespace
