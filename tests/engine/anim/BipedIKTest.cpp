/*
 * Checks two-bone arm solving and foot grounding on small skeletons built in code. The arm tests
 * call the solver directly on three transforms, or set an effector on the component and let an
 * engine step apply it. The grounding test stands outside the fixture, so it resets the engine
 * before and after itself and builds its own ground and body. Results are compared as world
 * positions, within small tolerances.
 */
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootGrounder.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class BipedIKTest : public testsupport::EngineFixture {
protected:
    GameObject* rig = nullptr;
    Transform *upper = nullptr, *lower = nullptr, *hand = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        rig = GameObject::Create("rig");
        upper = &GameObject::Create("ArmUpper.R", &rig->transform())->transform();
        // The shoulder sits at (0.2, 1.4, 0) and both bones are 0.3 long, so the hand reaches 0.6
        // at most.
        upper->SetLocalPosition({0.2f, 1.4f, 0});
        lower = &GameObject::Create("ArmLower.R", upper)->transform();
        lower->SetLocalPosition({0.3f, 0, 0});
        hand = &GameObject::Create("Hand.R", lower)->transform();
        hand->SetLocalPosition({0.3f, 0, 0});
    }
};

} // namespace

TEST_F(BipedIKTest, HandReachesReachableTargets) {
    // Between about 0.33 and 0.54 from the shoulder, all within the reach of 0.6; the last one
    // lies behind the body.
    const Vector3 targets[] = {{0.5f, 1.4f, 0.3f}, {0.2f, 1.9f, 0.2f}, {0.4f, 1.1f, 0.0f}, {0.3f, 1.5f, -0.3f}};
    for (const Vector3& target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y << "," << target.z);
        upper->SetLocalRotation(math::Identity());
        // Every target starts from the same pose. The elbow is bent a little because a fully
        // straight arm defines no plane to bend in.
        lower->SetLocalRotation(math::Euler(0, -20, 0));
        BipedIK::SolveTwoBone(*upper, *lower, *hand, target, 1.0f);
        EXPECT_LT(math::Distance(hand->Position(), target), 0.01f);
        EXPECT_NEAR(math::Distance(upper->Position(), lower->Position()), 0.3f, 1e-4f); // bones keep length
    }
}

TEST_F(BipedIKTest, OutOfReachStretchesTowardTheTargetAndWeightBlends) {
    // The target is 2 units ahead of a 0.6 arm, so only the direction can be checked; 0.99 allows
    // about 8 degrees.
    BipedIK::SolveTwoBone(*upper, *lower, *hand, {0.2f, 1.4f, 2.0f}, 1.0f);
    Vector3 dir = math::Normalized(hand->Position() - upper->Position());
    EXPECT_GT(glm::dot(dir, math::Forward), 0.99f);

    upper->SetLocalRotation(math::Identity());
    lower->SetLocalRotation(math::Euler(0, -20, 0));
    // Taken after the pose is reset and before solving, since the half-weight result is measured
    // from it: the hand should land midway between this point and the target.
    Vector3 start = hand->Position();
    Vector3 target{0.4f, 1.8f, 0.2f};
    BipedIK::SolveTwoBone(*upper, *lower, *hand, target, 0.5f);
    EXPECT_LT(math::Distance(hand->Position(), (start + target) * 0.5f), 0.01f);
}

TEST_F(BipedIKTest, EffectorWithZeroWeightLeavesThePose) {
    auto* ik = rig->AddComponent<BipedIK>();
    Quaternion before = upper->LocalRotation();
    // Only the position is set, and the weight keeps its default. A target far above the rig would
    // move the arm visibly if it counted.
    ik->GetEffector(BipedIK::Limb::RightHand).position = {0, 3, 0};
    Step();
    EXPECT_NEAR(math::Angle(before, upper->LocalRotation()), 0.0f, 1e-3f);
    ik->GetEffector(BipedIK::Limb::RightHand).positionWeight = 1;
    ik->GetEffector(BipedIK::Limb::RightHand).position = {0.5f, 1.6f, 0.2f};
    Step();
    EXPECT_LT(math::Distance(hand->Position(), {0.5f, 1.6f, 0.2f}), 0.01f);
}

TEST(FootGrounderTest, HipsDropUntilTheNearerFootTouchesTheGround) {
    ResetEngine();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    GameObject* body = GameObject::Create("Body");
    body->transform().SetPosition({0, 0.1f, 0}); // floating 10 cm, as on a skin gap
    GameObject* hips = GameObject::Create("Hips", &body->transform());
    hips->transform().SetLocalPosition({0, 1, 0});
    // Each foot hangs 1 below hips that are 1 above the body, so it starts at the body's height,
    // 0.1 above the ground, and the expected offset is -0.1.
    GameObject::Create("Foot.L", &hips->transform())->transform().SetLocalPosition({-0.1f, -1, 0});
    GameObject::Create("Foot.R", &hips->transform())->transform().SetLocalPosition({0.1f, -1, 0});
    auto* grounder = body->AddComponent<FootGrounder>();
    grounder->speed = 1000; // settle at once
    Application::Instance().Step(1.0f / 60.0f);
    EXPECT_NEAR(body->transform().Find("Hips/Foot.L")->Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(grounder->Offset(), -0.1f, 1e-3f);
    Application::Instance().Step(1.0f / 60.0f); // stays put: no drift from frame to frame
    EXPECT_NEAR(body->transform().Find("Hips/Foot.L")->Position().y, 0.0f, 1e-3f);

    // The bones are found once and kept, not looked up by name every frame.
    GameObject& left = body->transform().Find("Hips/Foot.L")->gameObject();
    // With the new name a lookup of "Foot.L" would find nothing, which is also why the test holds
    // on to the object itself. The body then rises to 0.15, and the offset must follow to -0.15.
    left.SetName("Toe.L");
    body->transform().SetPosition({0, 0.15f, 0});
    Application::Instance().Step(1.0f / 60.0f);
    EXPECT_NEAR(left.transform().Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(grounder->Offset(), -0.15f, 1e-3f);
    ResetEngine();
}
