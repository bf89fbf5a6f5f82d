/*
 * Starts transform tweens on an object, advances the engine in steps of known length and compares
 * the pose with values worked out by hand. The eases are mostly linear, so elapsed time over
 * duration gives the expected fraction directly. Callbacks collect what a final pose can't show,
 * such as an overshoot, the top of an arc or the order of waypoints. Where two tweens would write
 * the same property, the running one is killed before the next starts.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw = engine::tween;
using engine::Vector3;

namespace {

// Gives each test a fresh object before its body runs. The tests use t as a plain pointer into go
// and never delete either.
class TransformTweensTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        go = engine::GameObject::Create("object");
        t = &go->transform();
    }
    engine::GameObject* go = nullptr;
    engine::Transform* t = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points, so a
// failure also shows which axis is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTweensTest, MovesWorldAndLocalPositionsAndScales) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    // Passing false keeps the local position, so the child sits at world x = 10. Half of the
    // one-second move to 12 then gives 11, which a move in local space would not.
    t->SetParent(&parent->transform(), false);
    tw::DOMove(*t, Vector3(12, 0, 0), 1).SetEase(tw::Ease::Linear);
    Run(2, 0.25f);
    ExpectNear(t->Position(), Vector3(11, 0, 0));
    // The world move still has half a second to run and would fight the local move over the same
    // position.
    tw::KillAll(*t);
    tw::DOLocalMove(*t, Vector3(0, 4, 0), 1).SetEase(tw::Ease::Linear);
    tw::DOScale(*t, 3.0f, 1).SetEase(tw::Ease::Linear);
    Run(4, 0.25f);
    ExpectNear(t->LocalPosition(), Vector3(0, 4, 0));
    ExpectNear(t->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(TransformTweensTest, ACheckpointModelPopsInWithOutBack) {
    t->SetLocalScale(Vector3(0));
    float peak = 0;
    // The final scale is 1 with or without an overshoot, so the peak has to be sampled on each
    // update.
    tw::DOScale(*t, 1.0f, 0.5f).SetEase("OutBack").OnUpdate([&] { peak = std::max(peak, t->LocalScale().x); });
    Run(40);
    EXPECT_GT(peak, 1.05f);
    ExpectNear(t->LocalScale(), Vector3(1));
}

TEST_F(TransformTweensTest, RotatesTheShortWayOrByAddedTurns) {
    // From 15 to -15 degrees the short way is 30 degrees and passes through identity at half time.
    // The long way would be half a turn away at that moment.
    t->SetLocalRotation(engine::math::Euler(0, 0, 15));
    tw::DOLocalRotate(*t, Vector3(0, 0, -15), 1).SetEase(tw::Ease::Linear);
    Run(2, 0.25f);
    EXPECT_NEAR(engine::math::Angle(t->LocalRotation(), engine::math::Identity()), 0, 0.01f);
    Run(2, 0.25f);
    EXPECT_NEAR(engine::math::Angle(t->LocalRotation(), engine::math::Euler(0, 0, -15)), 0, 0.01f);

    // A full turn about the object's own up axis, forever.
    t->SetLocalRotation(engine::math::Identity());
    // As a plain target, 360 degrees is the same orientation as the start, so the added mode is
    // what makes it turn. At 90 degrees a second, 60 frames give a quarter turn and 240 more a
    // whole one.
    tw::DOLocalRotate(*t, Vector3(0, 360, 0), 4, tw::RotateMode::LocalAxisAdd).SetEase(tw::Ease::Linear).SetLoops(-1);
    Run(60, 1.0f / 60);
    ExpectNear(t->Forward(), Vector3(1, 0, 0), 1e-3f); // a quarter turn: forward faces right
    Run(240, 1.0f / 60);
    ExpectNear(t->Forward(), Vector3(1, 0, 0), 1e-3f); // and again after one more full turn

    // The endless turn would otherwise keep writing the rotation and the object would never settle
    // on the target.
    tw::KillAll(*t);
    auto target = engine::math::LookRotation(Vector3(-1, 0, 0));
    tw::DORotateQuaternion(*t, target, 0.5f);
    Run(40);
    EXPECT_NEAR(engine::math::Angle(t->Rotation(), target), 0, 0.01f);
}

TEST_F(TransformTweensTest, APathReportsEachWaypointAsItIsReached) {
    // The segments are 3, 4 and 3 long. Half of the 10 is 5, which is 2 into the second segment,
    // hence (2, 3, 0).
    std::vector<Vector3> points{{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 3, 3}};
    std::vector<int> reached;
    std::vector<Vector3> where;
    tw::DOPath(*t, points, 1, tw::PathType::Linear, 10).SetEase(tw::Ease::Linear).OnWaypointChange([&](int i) {
        reached.push_back(i);
        where.push_back(t->Position());
    });
    Run(30, 1.0f / 60); // half way along 10 m of path, at constant speed: 5 m, on the second segment
    ExpectNear(t->Position(), Vector3(2, 3, 0));
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    Run(40, 1.0f / 60);
    ASSERT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    for (size_t i = 0; i < where.size(); ++i) ExpectNear(where[i], points[i], 0.17f); // within a frame's travel
    ExpectNear(t->Position(), points.back());
}

TEST_F(TransformTweensTest, ASpeedBasedYoyoPathShuttlesAndReportsWaypointsBothWays) {
    std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    std::vector<int> reached;
    // With a speed-based tween the 2 is read as units per second, not as seconds.
    tw::Tween path = tw::DOPath(*t, points, 2) // 2 m/s over 4 m: 2 s a pass
                         .SetSpeedBased()
                         .SetEase(tw::Ease::Linear)
                         .SetLoops(2, tw::LoopType::Yoyo)
                         .OnWaypointChange([&](int i) { reached.push_back(i); });
    Run(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(path.Duration(), 2);
    ExpectNear(t->Position(), Vector3(1, 0, 0), 1e-3f);
    Run(20, 0.25f);
    // The far end is reported once, although the path both arrives there and turns round there.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 1, 0}));
    ExpectNear(t->Position(), Vector3(0, 0, 0));
}

TEST_F(TransformTweensTest, ACurvedPathGoesThroughEveryPoint) {
    std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    std::vector<Vector3> where;
    tw::DOPath(*t, points, 1, tw::PathType::CatmullRom, 10).SetEase(tw::Ease::Linear).OnWaypointChange([&](int) {
        where.push_back(t->Position());
    });
    Run(100, 0.01f);
    // An assertion, because back() and front() below need a filled vector.
    ASSERT_EQ(where.size(), 4u);
    ExpectNear(where.back(), points.back());
    ExpectNear(where.front(), points.front(), 0.05f); // reported in the first frame, after its step
}

TEST_F(TransformTweensTest, AShakeStaysWithinItsStrengthAndComesBack) {
    for (bool fadeOut : {true, false}) {
        // Each round starts from an empty engine with its own object, so nothing from the fading
        // shake reaches the steady one. Without the fade, the return to rest has to come from the
        // end of the tween itself.
        engine::ResetEngine();
        auto* shaker = engine::GameObject::Create("shaker");
        Vector3 rest(1, 2, 3);
        shaker->transform().SetLocalPosition(rest);
        float strength = 0.5f, furthest = 0;
        tw::DOShakePosition(shaker->transform(), 1, strength, 10, 90, false, fadeOut).SetEase(tw::Ease::Linear);
        for (int i = 0; i < 70; ++i) {
            Step(1.0f / 60);
            float d = engine::math::Distance(shaker->transform().LocalPosition(), rest);
            EXPECT_LE(d, strength + 1e-4f);
            furthest = std::max(furthest, d);
        }
        EXPECT_GT(furthest, strength * 0.4f); // it did shake
        ExpectNear(shaker->transform().LocalPosition(), rest);
    }
}

TEST_F(TransformTweensTest, AJumpArcsAboveTheLineAndLands) {
    float highest = 0;
    // Steps of 0.25 s put one update exactly on the top of the arc at 0.5 s, so the highest sample
    // can be compared with the full height of 2.
    tw::DOJump(*t, Vector3(4, 0, 0), 2, 1, 1).SetEase(tw::Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t->Position().y);
    });
    Run(2, 0.25f);
    ExpectNear(t->Position(), Vector3(2, 2, 0));
    Run(4, 0.25f);
    ExpectNear(t->Position(), Vector3(4, 0, 0));
    EXPECT_NEAR(highest, 2, 1e-4f);
}

} // namespace
