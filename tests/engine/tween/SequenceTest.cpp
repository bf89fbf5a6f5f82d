/*
 * Plays tween sequences frame by frame, with Run given a number of frames and in places their
 * length, and checks order, looping, early completion, killing and refused tweens. Most tests
 * build a sequence first and then step time, reading the results from plain floats, a transform's
 * scale or a list of callbacks. The fixture's Track makes tweens that write one of its floats and
 * record their start and end in `events`, so one list shows how several tweens interleave.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw = engine::tween;
using engine::Vector3;

namespace {

class SequenceTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> events;
    float a = 0, b = 0, c = 0;

    // The tween keeps a reference to `v` and the fixture pointer, so both must outlive it; `name`
    // is copied because the callbacks run after this returns. The linear ease makes half the time
    // give half the value.
    tw::Tween Track(float& v, float end, float duration, std::string name) {
        return tw::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(tw::Ease::Linear)
            .OnStart([this, name] { events.push_back(name + " start"); })
            .OnComplete([this, name] { events.push_back(name + " end"); });
    }
};

TEST_F(SequenceTest, PlaysAppendedTweensInOrderAndJoinedOnesTogether) {
    bool done = false;
    tw::Sequence seq = tw::Sequence::Create();
    seq.Append(Track(a, 1, 0.5f, "a"))
        .Append(Track(b, 1, 0.5f, "b"))
        .Join(Track(c, 1, 0.25f, "c"))
        .AppendInterval(0.25f)
        .AppendCallback([this] { events.push_back("callback"); });
    seq.OnComplete([&] { done = true; });
    // 0.5 + 0.5 + 0.25: the joined tween starts with "b" and ends before it, so it adds no length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    // Steps of 0.125 are exact in binary, so frames land precisely on the boundaries between
    // tweens.
    Run(2, 0.125f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0);
    Run(4, 0.125f); // 0.75 s
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c, 1);
    // Ten frames in all make 1.25 s, exactly the sequence's length.
    Run(4, 0.125f);
    EXPECT_TRUE(done);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a end", "b start", "c start", "c end", "b end",
                                                "callback"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBackward) {
    auto* go = engine::GameObject::Create("pulse");
    engine::Transform& t = go->transform();
    tw::Sequence seq = tw::Sequence::Create();
    seq.Append(tw::DOScale(t, 0.5f, 0.5f).SetEase(tw::Ease::Linear))
        .Append(tw::DOScale(t, 2.0f, 0.5f).SetEase(tw::Ease::Linear));
    seq.SetLoops(-1, tw::LoopType::Restart);
    Run(5, 0.25f); // 1.25 s: a quarter into the second cycle, which starts from scale 1 again
    EXPECT_NEAR(t.LocalScale().x, 0.75f, 1e-4f);

    // The first sequence loops without end and would go on writing the same scale. The scale is
    // then reset because the next sequence starts from the current one.
    seq.Kill();
    t.SetLocalScale(Vector3(1));
    int callbacks = 0;
    tw::Sequence yoyo = tw::Sequence::Create();
    yoyo.Append(tw::DOScale(t, 0.5f, 0.5f).SetEase(tw::Ease::Linear)).AppendCallback([&] { ++callbacks; });
    yoyo.Append(tw::DOScale(t, 2.0f, 0.5f).SetEase(tw::Ease::Linear));
    yoyo.SetLoops(2, tw::LoopType::Yoyo);
    Run(7, 0.25f); // 1.75 s: half way back through the first tween
    // After 1 s forward and 0.75 s back, the position is 0.25 s into the first tween, halfway from
    // 1 to 0.5.
    EXPECT_NEAR(t.LocalScale().x, 0.75f, 1e-4f);
    Run(4, 0.25f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(callbacks, 2); // passed once each way
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, CompletingASequenceRunsEverythingLeft) {
    std::vector<int> order;
    tw::Sequence seq = tw::Sequence::Create();
    seq.AppendCallback([&] { order.push_back(1); })
        .Append(Track(a, 3, 1, "a"))
        .AppendCallback([&] { order.push_back(2); })
        .Append(Track(b, 4, 1, "b"));
    seq.OnComplete([&] { order.push_back(3); });
    Run(3);
    seq.Complete();
    // Each callback must appear once and in order, whether it ran during the frames or was left
    // for Complete.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_FLOAT_EQ(b, 4);
}

TEST_F(SequenceTest, ADestroyedTargetStopsTheWholeSequence) {
    auto* go = engine::GameObject::Create("gone");
    bool called = false;
    tw::Sequence seq = tw::Sequence::Create();
    seq.Append(tw::DOMove(go->transform(), Vector3(1, 0, 0), 0.5f))
        .AppendCallback([&] { called = true; })
        .SetLoops(-1);
    Run(5);
    engine::Destroy(go);
    Run(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyRunOrBelongElsewhere) {
    engine::LogCapture log;
    tw::Tween running = Track(a, 1, 1, "a");
    Run(2);
    tw::Sequence seq = tw::Sequence::Create();
    seq.Append(running);
    EXPECT_TRUE(log.Contains("sequence"));
    // A length of 0 shows that the refused tween was not added.
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
    Run(10);
    EXPECT_GT(a, 0.1f); // still running on its own
    tw::Sequence first = tw::Sequence::Create();
    tw::Sequence second = tw::Sequence::Create();
    tw::Tween inner = Track(b, 1, 1, "b");
    first.Append(inner);
    // The first sequence already owns this tween, so the second must stay empty.
    second.Append(inner);
    EXPECT_FLOAT_EQ(first.Duration(), 1);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
}

TEST_F(SequenceTest, KillingASequenceByTagEndsItsTweens) {
    tw::Sequence seq = tw::Sequence::Create();
    tw::Tween inner = Track(a, 1, 1, "a");
    seq.Append(inner).SetId("ColoringAnim7");
    Run(10);
    // The count is 1: the sequence is counted, its inner tween is not.
    EXPECT_EQ(tw::Kill("ColoringAnim7"), 1);
    EXPECT_FALSE(inner.IsActive());
    // Killing must leave the value where it was, neither moving on nor jumping to the end.
    float held = a;
    Run(30);
    EXPECT_FLOAT_EQ(a, held);
}

} // namespace
