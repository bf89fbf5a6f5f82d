/*
 * Checks the coroutines that a component starts: when they resume, what they can wait for and what
 * ends them. A routine runs inside StartCoroutine up to its first wait, and later Steps resume it.
 * The routines report through references to locals of the test, so those locals have to outlive
 * the last resume.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it is there to own the coroutines.
struct Host : Component {};

class RoutineTest : public testsupport::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

Routine WaitScaled(float seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine WaitReal(float seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine CountFrames(int& frames) {
    for (;;) {
        // Counts before waiting, so the start itself already counts once. The loop has no end,
        // which leaves stopping it to the owner.
        ++frames;
        co_await NextFrame();
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame();
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

} // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    int frames = 0;
    host->StartCoroutine(CountFrames(frames));
    EXPECT_EQ(frames, 1);
    // One count from the start plus one per frame: 1 + 3 = 4.
    Run(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsUnderTimeScale) {
    struct Case {
        float timeScale;
        int framesForScaled; // at 0.1 s a frame, for a 1 s wait; -1 = never within 40 frames
        int framesForReal;
    };
    // 1 s at 0.1 s a frame takes 10 frames. Half speed gains 0.05 s of scaled time a frame and
    // takes 20, while the realtime wait stays at 10 whatever the scale.
    for (Case c : {Case{1.0f, 10, 10}, Case{0.5f, 20, 10}, Case{0.0f, -1, 10}}) {
        SCOPED_TRACE(c.timeScale);
        ResetEngine();
        host = GameObject::Create()->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        bool scaledDone = false, realDone = false;
        host->StartCoroutine(WaitScaled(1.0f, scaledDone));
        host->StartCoroutine(WaitReal(1.0f, realDone));
        int scaledAt = -1, realAt = -1;
        for (int frame = 1; frame <= 40; ++frame) {
            Step(0.1f);
            if (scaledDone && scaledAt < 0) scaledAt = frame;
            if (realDone && realAt < 0) realAt = frame;
        }
        EXPECT_EQ(scaledAt, c.framesForScaled);
        EXPECT_EQ(realAt, c.framesForReal);
    }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInline) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The inner routine finishes in this frame and the outer one goes on in the same frame,
    // without a wait of its own.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WaitUntilAndAwaitingAStartedRoutine) {
    bool flag = false, after = false;
    // State is passed as parameters, which are kept in the coroutine's frame. Captures would live
    // in the lambda object, a temporary that is gone before the routine resumes.
    Coroutine waiter = host->StartCoroutine([](bool& f, bool& a) -> Routine {
        co_await WaitUntil([&f] { return f; });
        a = true;
    }(flag, after));
    Run(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(waiter.IsRunning());
    flag = true;
    Step();
    EXPECT_TRUE(after);
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(RoutineTest, StoppedByStopDeactivationAndDestruction) {
    int a = 0, b = 0, c = 0;
    Coroutine ra = host->StartCoroutine(CountFrames(a));
    host->StopCoroutine(ra);
    Run(2);
    EXPECT_EQ(a, 1);

    host->StartCoroutine(CountFrames(b));
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true); // routines do not come back
    Run(2);
    EXPECT_EQ(b, 1);
    // Being deactivated earlier does not stop the host from starting new routines once it is
    // active again. This start brings c to 1.
    EXPECT_TRUE(host->StartCoroutine(CountFrames(c)).IsRunning());

    Destroy(&host->gameObject()); // resumes once more in this frame, then goes with its owner
    Run(3);
    EXPECT_EQ(c, 2);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDeactivateItsObject) {
    int after = 0;
    host->StartCoroutine([](Host* h, int& n) -> Routine {
        co_await NextFrame();
        h->gameObject().SetActive(false);
        ++n; // the rest of this step runs; the routine ends at its next wait
        co_await NextFrame();
        ++n;
    }(host, after));
    Run(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, AMemberRoutineWithALocalReferenceAndAPredicateRunsToItsEnd) {
    struct Counter : Component {
        int left = 3;
        bool paused = false;
        int finished = 0;
        Routine CountDown() {
            // Reads empty once the component is destroyed, so the loop condition can be checked
            // before left is touched.
            Ref<Counter> self(this);
            while (self && left > 0) {
                --left;
                co_await WaitForSecondsRealtime(0.1f);
                // An empty self also ends the wait, so a destroyed counter does not keep the
                // routine waiting for paused to change.
                co_await WaitUntil([&] { return !self || !paused; });
            }
            ++finished;
        }
    };
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    host->StartCoroutine(counter->CountDown());
    // The routine has already run to its first wait, so left is 2 here. The pause then holds it in
    // WaitUntil, and 20 frames of 0.05 s do not lower it further.
    counter->paused = true;
    Run(20, 0.05f);
    EXPECT_EQ(counter->left, 2);
    counter->paused = false;
    // One second is ample for the two remaining rounds of 0.1 s each.
    Run(20, 0.05f);
    EXPECT_EQ(counter->left, 0);
    EXPECT_EQ(counter->finished, 1);
}
