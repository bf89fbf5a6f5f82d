#include "support/EngineFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/InterpolatedTransform.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
namespace tween = engine::tween;

// In each fixed step, before the movers move, the object stands where the previous step left
// it: the poses of the steps, with the time of the step that made them.
class StepPoseRecorder : public engine::Component {
public:
    struct Sample {
        double time;
        float x;
    };
    void FixedUpdate() override {
        samples.push_back({engine::Time::ScaledTimeAsDouble() - engine::Time::FixedDeltaTime(), transform().Position().x});
    }
    // The path through the step poses, straight between two steps, from the first step on (the
    // pose the first step leaves is taken as is, as where the object was placed).
    bool PathAt(double time, float& x) const {
        for (size_t i = 2; i < samples.size(); ++i) {
            if (time > samples[i].time + 1e-9) continue;
            const double a = samples[i - 1].time, b = samples[i].time;
            if (time < a - 1e-9) return false;
            x = samples[i - 1].x + static_cast<float>((time - a) / (b - a)) * (samples[i].x - samples[i - 1].x);
            return true;
        }
        return false;
    }
    std::vector<Sample> samples;
};

class InterpolatedTransformTest : public testsupport::EngineFixture {
protected:
    // A platform eased along x on the physics step: slow, fast, slow.
    GameObject* Platform(bool interpolated) {
        GameObject* platform = GameObject::Create("Platform");
        if (interpolated) platform->AddComponent<engine::InterpolatedTransform>();
        recorder = platform->AddComponent<StepPoseRecorder>();
        tween::DOMove(platform->transform(), {6, 0, 0}, 1.5f).SetEase(tween::Ease::InOutSine).SetUpdate(tween::UpdateType::Fixed);
        return platform;
    }
    StepPoseRecorder* recorder = nullptr;
};

TEST_F(InterpolatedTransformTest, FramesBetweenStepsShowThePathThroughTheStepPosesOneStepBehind) {
    for (float rate : {144.0f, 60.0f, 75.0f, 30.0f}) {
        SCOPED_TRACE(testing::Message() << rate << " Hz");
        engine::ResetEngine();
        GameObject* platform = Platform(true);
        struct Drawn {
            double time;
            float x;
        };
        std::vector<Drawn> drawn;
        for (int frame = 0; frame < static_cast<int>(rate * 1.2f); ++frame) {
            Step(1.0f / rate);
            drawn.push_back({engine::Time::ScaledTimeAsDouble(), platform->transform().Position().x});
        }
        int compared = 0;
        for (const Drawn& d : drawn) {
            float expected = 0;
            if (!recorder->PathAt(d.time - engine::Time::FixedDeltaTime(), expected)) continue;
            EXPECT_NEAR(d.x, expected, 1e-4f) << "frame at " << d.time << " s";
            ++compared;
        }
        EXPECT_GT(compared, static_cast<int>(rate)) << "nearly every frame lies on the path";
    }
}

TEST_F(InterpolatedTransformTest, At144HzEveryFrameMovesAndNoneJumpsAWholeStep) {
    // Without interpolation, two frames of three show the same step and the third jumps.
    for (bool interpolated : {false, true}) {
        SCOPED_TRACE(interpolated ? "interpolated" : "drawn at the step poses");
        engine::ResetEngine();
        GameObject* platform = Platform(interpolated);
        Run(72, 1.0f / 144.0f); // into the fast middle of the move
        int still = 0;
        float largest = 0, smallest = 1e9f;
        float last = platform->transform().Position().x;
        for (int frame = 0; frame < 24; ++frame) {
            Step(1.0f / 144.0f);
            const float moved = platform->transform().Position().x - last;
            last = platform->transform().Position().x;
            if (moved < 1e-6f) ++still;
            largest = std::max(largest, moved);
            smallest = std::min(smallest, moved);
        }
        if (interpolated) {
            EXPECT_EQ(still, 0);
            EXPECT_LT(largest, smallest * 1.2f) << "even steps from frame to frame";
        } else {
            EXPECT_GT(still, 8);
        }
    }
}

// Moves its object 0.1 m along z in each step, from wherever it is.
class Pusher : public engine::Component {
public:
    void FixedUpdate() override { transform().Translate({0, 0, 0.1f}); }
};

TEST_F(InterpolatedTransformTest, AMoveOutsideTheStepsOrANewParentIsTakenAtOnceWithNoSliding) {
    struct Case {
        const char* what;
        bool reparent;
        float x; // where it stands across, once moved
    };
    for (const Case& c : {Case{"teleported", false, 50}, Case{"put on a new parent, staying where it is", true, 0}}) {
        SCOPED_TRACE(c.what);
        engine::ResetEngine();
        GameObject* mover = GameObject::Create("Mover");
        mover->AddComponent<engine::InterpolatedTransform>();
        mover->AddComponent<Pusher>();
        GameObject* deck = GameObject::Create("Deck");
        deck->transform().SetPosition({50, 0, 0});
        deck->transform().SetEulerAngles({0, 30, 0});
        Run(10, 1.0f / 144.0f);
        if (c.reparent)
            mover->transform().SetParent(&deck->transform(), true);
        else
            mover->transform().SetPosition({50, 0, mover->transform().Position().z});
        const Vector3 put = mover->transform().Position();
        for (int frame = 0; frame < 6; ++frame) {
            Step(1.0f / 144.0f);
            const Vector3 at = mover->transform().Position();
            const float along = engine::math::Dot(at - put, mover->transform().Forward());
            EXPECT_NEAR(engine::math::Magnitude(at - put), along, 1e-3f) << "it moves only along its way, frame " << frame;
            EXPECT_LE(along, 0.1f * static_cast<float>(frame + 1) / 2.0f + 1e-3f) << "no jump, frame " << frame;
        }
        EXPECT_NEAR(mover->transform().Position().x - put.x, 0.0f, 0.2f);
        EXPECT_NEAR(put.x, c.x, 1e-3f);
    }
}

} // namespace
