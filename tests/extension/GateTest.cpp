/*
 * Tests the gates that decide whether an action may run again. The time-based ones hold a next
 * time and compare it with the engine clock, which the fixture moves by fixed steps, so the
 * expected values follow by simple addition. FrameDelayer needs no clock and counts its own calls
 * instead.
 */
#include "extension/Caller.h"
#include "extension/DelayCaller.h"
#include "extension/FrameDelayer.h"
#include "extension/RandomDelayCaller.h"

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;

class GateTest : public testsupport::EngineFixture {};

TEST_F(GateTest, CallerOpensOnlyWhenTheClockIsStrictlyPastNextTime) {
    struct Case {
        int quarterSteps; // the clock is quarterSteps * 0.25 s
        bool open;
    };
    // Two quarter steps put the clock at exactly 0.5, equal to the next time, and the gate is
    // still shut. Quarters are exact in binary floating point, so this equality is real and not a
    // matter of rounding.
    const std::vector<Case> cases = {{0, false}, {1, false}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarterSteps);
        engine::ResetEngine();
        Run(c.quarterSteps, 0.25f);
        Caller caller;
        caller.SetNextTime(0.5f);
        EXPECT_EQ(caller.CanCall(), c.open);
        EXPECT_EQ(caller.Call(), c.open);
        // The time left is not clamped at zero: after three steps it is -0.25.
        EXPECT_FLOAT_EQ(caller.GetTimeLeft(), 0.5f - 0.25f * c.quarterSteps);
        // A plain caller does not re-arm itself.
        EXPECT_EQ(caller.Call(), c.open);
    }
}

TEST_F(GateTest, DelayCallerReArmsFromTheClockWhenItFires) {
    DelayCaller footsteps;
    footsteps.SetTimeDelay(0.5f);
    Step(0.25f);
    EXPECT_TRUE(footsteps.Call());
    // The new time is clock plus delay, 0.25 + 0.5. The refused call below leaves it alone;
    // otherwise frequent polling would keep pushing the opening back.
    EXPECT_FLOAT_EQ(footsteps.nextTime, 0.75f);
    EXPECT_FALSE(footsteps.Call());
    EXPECT_FLOAT_EQ(footsteps.nextTime, 0.75f);
    Run(2, 0.25f);
    EXPECT_FALSE(footsteps.Call()); // the clock equals nextTime
    Step(0.25f);
    EXPECT_TRUE(footsteps.Call());
    EXPECT_FLOAT_EQ(footsteps.GetTimeLeft(), 0.5f);

    footsteps.SetDelayTime(2.0f);
    EXPECT_FLOAT_EQ(footsteps.nextTime, 1.5f); // setting the delay changes nothing else
    // The clock stands at 1.0 here, so the new delay gives 1.0 + 2.0.
    footsteps.ResetNextTime();
    EXPECT_FLOAT_EQ(footsteps.nextTime, 3.0f);
}

TEST_F(GateTest, DelayCallerStaysShutWhileTheGameIsPaused) {
    DelayCaller gate;
    gate.SetTimeDelay(0.5f);
    Step(0.25f);
    gate.ResetNextTime();
    engine::Time::SetTimeScale(0);
    Run(10, 0.25f);
    EXPECT_FALSE(gate.Call());
    engine::Time::SetTimeScale(1);
    // The ten paused steps left the clock at 0.25 with the gate due at 0.75; three running steps
    // bring it to 1.0.
    Run(3, 0.25f);
    EXPECT_TRUE(gate.Call());
}

TEST_F(GateTest, RandomDelayCallerDrawsEachDelayWithinItsBounds) {
    struct Case {
        float min, max;
    };
    for (const Case& c : {Case{1.0f, 3.0f}, Case{2.0f, 2.0f}, Case{0.0f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        engine::ResetEngine();
        RandomDelayCaller offers;
        offers.SetTime(c.min, c.max);
        EXPECT_EQ(offers.TimeDelayMin(), c.min);
        EXPECT_EQ(offers.TimeDelayMax(), c.max);
        float lowest = c.max, highest = c.min;
        for (int i = 0; i < 200; ++i) {
            offers.ResetNextTime();
            // No time passes in this loop, so the time left right after a reset is the drawn delay
            // itself.
            float delay = offers.GetTimeLeft();
            ASSERT_GE(delay, c.min);
            ASSERT_LE(delay, c.max);
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
        }
        // The draws spread over the range rather than sticking to one value.
        EXPECT_LE(lowest, c.min + (c.max - c.min) * 0.1f);
        EXPECT_GE(highest, c.max - (c.max - c.min) * 0.1f);
    }
}

TEST(FrameDelayerTest, OpensOnceEveryDelayNumberPlusOneCalls) {
    struct Case {
        int delayNumber;
        std::vector<bool> results;
    };
    const std::vector<Case> cases = {
        {0, {true, true, true, true}},
        {1, {false, true, false, true, false, true}},
        {2, {false, false, true, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayNumber);
        FrameDelayer delayer;
        // With 2 the first two checks fail, the third passes and the count starts over.
        delayer.delayNumber = c.delayNumber;
        std::vector<bool> results;
        for (size_t i = 0; i < c.results.size(); ++i) results.push_back(delayer.Check());
        EXPECT_EQ(results, c.results);
    }
}
