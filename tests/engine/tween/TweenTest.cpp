/*
 * Checks the life of a tween from creation through delay, start, loops and completion to its end
 * by kill, reset or loss of its target. Most tests tween a float held by the fixture, run a known
 * number of frames, and compare the value, the handle's state and the callback counts with simple
 * arithmetic. A second, parameterised fixture repeats one tween under different clocks and time
 * scales. Steps of a quarter second are used where a value must be hit exactly, and sixtieths
 * where frame counts matter.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw = engine::tween;
using engine::Vector3;

namespace {

class TweenTest : public testsupport::EngineFixture {
protected:
    float value = 0;
    // Getter and setter reach the fixture through this, so the start value is whatever the field
    // holds when the tween reads it. The ease is linear unless the test sets another one
    // afterwards, as the later call replaces it.
    tw::Tween ValueTween(float end, float duration) {
        return tw::Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(tw::Ease::Linear);
    }
};

TEST_F(TweenTest, AValueTweenReachesItsEndAndCompletesOnce) {
    int completions = 0, updates = 0;
    tw::Tween t = ValueTween(10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    EXPECT_TRUE(t.IsActive());
    Run(30, 1.0f / 60);
    EXPECT_NEAR(value, 5, 0.01f);
    EXPECT_EQ(completions, 0);
    Run(40, 1.0f / 60);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    // One second is 60 frames, and the 10 frames run beyond that must add no update.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(t.IsActive());
    t.Kill(); // a spent handle is harmless
    EXPECT_EQ(tw::ActiveTweens(), 0);
}

TEST_F(TweenTest, ATweenReadsItsStartValueWhenItStarts) {
    tw::Tween t = ValueTween(10, 1);
    // Starting from 4, half way to 10 is 7. A start value captured at creation would give 5.
    value = 4; // set after creation, before the first update
    Run(30, 1.0f / 60);
    EXPECT_NEAR(value, 7, 0.01f);
    t.Kill();
}

TEST_F(TweenTest, ATweenCreatedDuringAFrameStartsInTheNextOne) {
    struct Starter : engine::Component {
        float* value = nullptr;
        // Keeps later frames from starting another tween on the same float.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            tw::Tween::To([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1.0f)
                .SetEase(tw::Ease::Linear);
        }
    };
    engine::GameObject::Create("starter")->AddComponent<Starter>()->value = &value;
    // The tween is created inside this step and must not advance in it. The next step of 0.25 s is
    // its first, so the value becomes 0.25 and not 0.5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// One and a half cycles read 5 in each case: a restart is half way up again and a yoyo is half way
// back. The number of loops decides the end of a yoyo, with two finishing at 0 and three at 10.
TEST_F(TweenTest, RestartLoopsCountCyclesAndYoyoReturnsToTheStart) {
    struct Case {
        tw::LoopType type;
        int loops;
        float valueAfterAll;
        float valueAtOneAndAHalf;
    };
    for (const Case& c : {Case{tw::LoopType::Restart, 3, 10, 5}, Case{tw::LoopType::Yoyo, 2, 0, 5},
                          Case{tw::LoopType::Yoyo, 3, 10, 5}}) {
        // Ends whatever the previous case left running, so two tweens can't write the same value.
        engine::ResetEngine();
        value = 0;
        int steps = 0, completions = 0;
        ValueTween(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        Run(6, 0.25f); // 1.5 cycles
        EXPECT_NEAR(value, c.valueAtOneAndAHalf, 0.01f);
        EXPECT_EQ(steps, 1);
        Run(40, 0.25f);
        EXPECT_FLOAT_EQ(value, c.valueAfterAll);
        // The last cycle also counts as a step, so there are as many step callbacks as loops but a
        // single completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseMirroredOnTheWayBack) {
    ValueTween(1, 1).SetEase(tw::Ease::InQuad).SetLoops(2, tw::LoopType::Yoyo);
    Run(5, 0.25f); // 0.25 s into the way back: mirrors 0.75 s on the way out
    // 0.75 squared is 0.5625. Easing the way back afresh from its own start would give 1 - 0.25
    // squared, or 0.9375.
    EXPECT_NEAR(value, 0.5625f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    tw::Tween t = ValueTween(1, 0.5f).SetLoops(-1, tw::LoopType::Yoyo).OnComplete([&] { ++completions; });
    Run(600, 1.0f / 60);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    // Ten seconds hold 20 passes of half a second, and each direction of the yoyo counts as one
    // loop.
    EXPECT_EQ(t.CompletedLoops(), 20);
}

// A one-second linear tween from 0 to 10, run for half a second of real time.
struct ClockCase {
    tw::UpdateType update;
    float timeScale;
    // The tween's value after the half second, to be met within the tolerance used in the test.
    float expected;
};

// A fixture of its own, since TEST_P needs the parameter interface, which TweenTest doesn't have.
class TweenClocks : public testsupport::EngineFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClocks, FollowTheirClock) {
    const ClockCase& c = GetParam();
    float value = 0;
    bool updatedInFixedStep = false, updatedOutsideFixedStep = false;
    // The callback sets one of two flags depending on whether it runs inside a fixed step. A tween
    // that isn't updated at all, as with a time scale of 0, sets neither and passes both checks.
    tw::Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(c.update)
        .OnUpdate([&] { (engine::Time::InFixedStep() ? updatedInFixedStep : updatedOutsideFixedStep) = true; });
    engine::Time::SetTimeScale(c.timeScale);
    Run(30, 1.0f / 60);
    // The margin of 0.21 equals 0.021 s of tween time, which leaves room for updates that don't
    // land exactly on the half second.
    EXPECT_NEAR(value, c.expected, 0.21f);
    if (c.update == tw::UpdateType::Fixed) EXPECT_FALSE(updatedOutsideFixedStep);
    else EXPECT_FALSE(updatedInFixedStep);
}

// Normal and fixed updates follow the time scale, so 0.5 halves the result to 2.5 and 0 leaves it
// at 0. Unscaled rows expect 5 whatever the scale is.
INSTANTIATE_TEST_SUITE_P(
    ScaledUnscaledAndPhysicsStep, TweenClocks,
    ::testing::Values(ClockCase{tw::UpdateType::Normal, 1, 5}, ClockCase{tw::UpdateType::Normal, 0, 0},
                      ClockCase{tw::UpdateType::Normal, 0.5f, 2.5f}, ClockCase{tw::UpdateType::Unscaled, 1, 5},
                      ClockCase{tw::UpdateType::Unscaled, 0, 5}, ClockCase{tw::UpdateType::Unscaled, 0.5f, 5},
                      ClockCase{tw::UpdateType::Fixed, 1, 5}, ClockCase{tw::UpdateType::Fixed, 0, 0},
                      ClockCase{tw::UpdateType::Fixed, 0.5f, 2.5f}));

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleUnlessAsked) {
    engine::Time::SetTimeScale(0);
    bool realTime = false, gameTime = false;
    tw::Tween::DelayedCall(1, [&] { realTime = true; });
    // The last argument set to false makes this call follow the time scale, so it gains no time
    // while the scale is 0.
    tw::Tween::DelayedCall(1, [&] { gameTime = true; }, false);
    Run(59, 1.0f / 60);
    EXPECT_FALSE(realTime);
    Run(2, 1.0f / 60);
    EXPECT_TRUE(realTime);
    EXPECT_FALSE(gameTime);
    engine::Time::SetTimeScale(1);
    // The scaled call still has its whole second to wait, which 61 frames just cover.
    Run(61, 1.0f / 60);
    EXPECT_TRUE(gameTime);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValue) {
    tw::Tween t = ValueTween(10, 1).SetDelay(0.5f);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    value = 6; // the start value is read when the delay ends
    // These three steps finish the delay and leave 0.5 s of tweening, half way from 6 to 10.
    Run(3, 0.25f);
    EXPECT_NEAR(value, 8, 0.01f);
    t.Kill();
}

TEST_F(TweenTest, KillByTagByTargetAndByHandle) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    tw::Tween tagged1 = ValueTween(1, 1).SetId("vehicle_scale");
    // Carries the tag but acts on b, so the tag must reach across targets. Killing by tag first
    // leaves exactly two tweens on a.
    tw::Tween tagged2 = tw::DOScale(b->transform(), 2.0f, 1).SetId("vehicle_scale");
    tw::Tween onA1 = tw::DOMove(a->transform(), Vector3(1, 0, 0), 1);
    tw::Tween onA2 = tw::DOScale(a->transform(), 3.0f, 1);
    tw::Tween other = tw::DOMove(b->transform(), Vector3(0, 1, 0), 1);
    EXPECT_TRUE(tw::IsTweening("vehicle_scale"));

    EXPECT_EQ(tw::Kill("vehicle_scale"), 2);
    EXPECT_FALSE(tagged1.IsActive());
    EXPECT_FALSE(tagged2.IsActive());
    EXPECT_EQ(tw::KillAll(a->transform()), 2);
    EXPECT_FALSE(onA1.IsActive());
    EXPECT_FALSE(onA2.IsActive());
    EXPECT_TRUE(other.IsActive());
    tw::Kill(other);
    EXPECT_FALSE(other.IsActive());
    // Frames run after the kills show that the move tweens no longer write to either object.
    Run(10);
    EXPECT_EQ(a->transform().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(tw::Kill("nothing"), 0);
}

TEST_F(TweenTest, KilledTweensRunNoCallbacks) {
    bool completed = false;
    tw::Tween t = ValueTween(1, 0.5f).OnComplete([&] { completed = true; });
    Run(10);
    t.Kill();
    Run(60);
    EXPECT_FALSE(completed);
    EXPECT_LT(value, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletion) {
    int completions = 0;
    tw::Tween t = ValueTween(10, 1).OnComplete([&] { ++completions; });
    Run(3);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Completing a spent handle must not run the callback again.
    t.Complete();
    EXPECT_EQ(completions, 1);

    // Never updated yet, and an endless loop: both complete at once too.
    value = 0;
    ValueTween(4, 1).SetId("now").OnComplete([&] { ++completions; });
    ValueTween(4, 1).SetLoops(-1).SetId("now").OnComplete([&] { ++completions; });
    // The call returns how many tweens it finished. Both end at 4, and their two callbacks bring
    // the count from 1 to 3.
    EXPECT_EQ(tw::Complete("now"), 2);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completions, 3);
    // Kill with completion.
    ValueTween(7, 1).Kill(true);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("mover");
    bool completed = false;
    tw::Tween move = tw::DOMove(go->transform(), Vector3(5, 0, 0), 1).OnComplete([&] { completed = true; });
    struct Holder : engine::Component {
        float fill = 0;
    };
    auto* holder = engine::GameObject::Create("holder")->AddComponent<Holder>();
    // The lambdas hold a bare pointer to the component, so the tween has to end with it. SetTarget
    // makes that link, which the engine can't derive from a getter and setter.
    tw::Tween fill = tw::Tween::To([holder] { return holder->fill; }, [holder](float v) { holder->fill = v; }, 1.0f, 1)
                         .SetTarget(*holder);
    Run(10);
    engine::Destroy(go);
    engine::Destroy(&holder->gameObject());
    Run(120);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tw::ActiveTweens(), 0);
    // A lost target is a normal end and must leave no message in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    std::vector<int> order;
    // Declared outside the callback so that the handle assigned there outlives the call.
    tw::Tween second;
    ValueTween(1, 0.5f).OnComplete([&] {
        order.push_back(1);
        second = ValueTween(0, 0.5f).OnComplete([&] { order.push_back(2); });
    });
    // The first tween completes at frame 30 and starts the second, which is still on its way after
    // frame 31.
    Run(31);
    EXPECT_EQ(order, std::vector<int>{1});
    Run(40);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(value, 0);

    // The handle must exist before the lambda can capture it by reference, so it is filled in by
    // the assignment below.
    tw::Tween self;
    int updates = 0;
    self = ValueTween(10, 1).OnUpdate([&] {
        // Killing the tween from its own update must stop it at once, leaving the count at 3
        // although many frames follow.
        if (++updates == 3) self.Kill();
    });
    Run(30);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    tw::Tween t = ValueTween(10, 1);
    Run(15);
    t.Pause();
    float held = value;
    Run(30);
    EXPECT_FLOAT_EQ(value, held);
    t.Play();
    // A quarter second was played before the pause, so 45 frames remain and 90 are ample.
    Run(90);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, RelativeAndSpeedBasedTweens) {
    value = 2;
    // A relative end is added to the start value: 2 + 3 = 5.
    ValueTween(3, 1).SetRelative();
    Run(70);
    EXPECT_FLOAT_EQ(value, 5);
    value = 0;
    tw::Tween t = ValueTween(10, 5).SetSpeedBased(); // 5 units per second: 2 s
    Run(61);
    EXPECT_NEAR(value, 5, 0.1f);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
}

TEST_F(TweenTest, ColoursAndVectorsTweenThroughGetterAndSetter) {
    engine::Color colour = engine::Color::White();
    engine::Vector2 anchored(0, 0);
    tw::Tween::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color::Clear(), 1)
        .SetEase(tw::Ease::Linear);
    tw::Tween::To([&] { return anchored; }, [&](engine::Vector2 v) { anchored = v; }, engine::Vector2(0, -100), 1)
        .SetEase(tw::Ease::Linear);
    Run(2, 0.25f);
    // Clear has zero in its colour channels as well as in alpha, so red falls to a half along with
    // it.
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(anchored.y, -50, 1e-3f);
}

TEST_F(TweenTest, AnUnknownEaseNameIsLoggedAndIgnored) {
    engine::LogCapture log;
    tw::Tween t = ValueTween(1, 1).SetEase("OutBack").SetEase("Bouncy");
    EXPECT_TRUE(log.Contains("Bouncy"));
    Run(30);
    // A linear ease would be at about 0.5 here, while OutBack is already past 1.
    EXPECT_GT(value, 0.5f); // still OutBack
    t.Kill();
}

TEST_F(TweenTest, TheEngineResetEndsEveryTween) {
    tw::Tween t = ValueTween(1, 1).SetLoops(-1);
    tw::Sequence s = tw::Sequence::Create();
    // The sequence takes in a tween of its own, so the reset has to end nested tweens as well as
    // single ones.
    s.Append(ValueTween(2, 1));
    Run(5);
    engine::ResetEngine();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tw::ActiveTweens(), 0);
}

} // namespace
