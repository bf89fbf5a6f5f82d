/*
 * Checks how a CameraBrain takes its pose and lens from the enabled VirtualCamera and how it
 * blends when another one takes over. SetUp puts a pivot at height 2 and gives the brain a
 * one-second blend. The tests then add cameras that follow the pivot, step frames and read the
 * brain's transform and lens.
 */
#include "engine/camera/CameraBrain.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraBrainTest : public testsupport::EngineFixture {
protected:
    GameObject* target = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* MakeCamera(const char* name, float fov) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->follow = target;
        v->lens.fieldOfView = fov;
        // With damping and offsets at zero the expected position is plain arithmetic: (0, 2, 0)
        // minus 10 along the pivot's forward gives (0, 2, -10).
        v->body.damping = 0;
        v->body.shoulderOffset = {0, 0, 0};
        v->body.verticalArmLength = 0;
        v->body.cameraDistance = 10;
        return v;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        target = GameObject::Create("pivot");
        target->transform().SetPosition({0, 2, 0});
        brain = GameObject::Create("main")->AddComponent<CameraBrain>();
        brain->defaultBlendTime = 1.0f;
    }
};

} // namespace

TEST_F(CameraBrainTest, ShowsTheFollowTargetFromBehindAtTheFollowDistance) {
    MakeCamera("a", 60);
    Step();
    EXPECT_LT(math::Distance(brain->transform().Position(), {0, 2, -10}), 1e-4f);
    target->transform().SetRotation(math::Euler(0, 90, 0)); // the pivot yaws right: the view goes with it
    Step();
    EXPECT_LT(math::Distance(brain->transform().Position(), {-10, 2, 0}), 1e-4f);
    EXPECT_GT(glm::dot(brain->transform().Forward(), math::Right), 0.999f);
}

TEST_F(CameraBrainTest, BlendsToTheNewlyEnabledCameraOverTheDefaultTime) {
    VirtualCamera* a = MakeCamera("a", 40);
    VirtualCamera* b = MakeCamera("b", 80);
    b->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), a);
    a->SetEnabled(false);
    b->SetEnabled(true);
    b->body.cameraDistance = 20;
    // 30 / 60 = 0.5 of the blend, so the field of view should be near (40 + 80) / 2 = 60.
    Run(30, 1.0f / 60.0f); // half-way through the blend, in real time
    EXPECT_EQ(brain->ActiveCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->Lens().fieldOfView, 60.0f, 3.0f);
    // 61 frames in total, one more than the second needs, so rounding cannot leave the blend
    // unfinished.
    Run(31, 1.0f / 60.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->Lens().fieldOfView, 80.0f, 1e-3f);
    EXPECT_LT(math::Distance(brain->transform().Position(), {0, 2, -20}), 1e-3f);
}
