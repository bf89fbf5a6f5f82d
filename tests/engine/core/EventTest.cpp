/*
 * Checks the order in which Event calls its handlers, how tokens remove them, and what happens
 * when handlers change the list during a raise. Handlers write to a local log or counter, which is
 * compared after the raises.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EventTest, HandlersRunInSubscriptionOrderAndUnsubscribeByToken) {
    Event<int> changed;
    std::vector<std::pair<char, int>> log; // (handler, value) per call
    changed.Invoke(1); // no handler: nothing happens
    auto first = changed.Subscribe([&](int v) { log.emplace_back('a', v); });
    auto second = changed.Subscribe([&](int v) { log.emplace_back('b', v); });
    changed.Invoke(2);
    changed.Unsubscribe(first);
    EXPECT_FALSE(first);
    changed.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::pair<char, int>>{{'a', 2}, {'b', 2}, {'b', 3}}));
    EXPECT_EQ(changed.HandlerCount(), 1u);
    (void)second;
}

TEST(EventTest, ChangesDuringARaiseTakeEffectSafely) {
    Event<> raised;
    std::vector<std::string> log;
    EventToken second;
    EventToken self;
    self = raised.Subscribe([&] {
        log.push_back("self");
        // Removes itself, then a handler that has not run yet in this raise, then adds a new one.
        // The first raise logs just "self" and the second just "late".
        raised.Unsubscribe(self);
        raised.Unsubscribe(second);
        raised.Subscribe([&] { log.push_back("late"); });
    });
    second = raised.Subscribe([&] { log.push_back("second"); });
    raised.Invoke();
    raised.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "late"}));
}

TEST(EventTest, ClearAllDropsEverySubscriber) {
    static Event<float> staticEvent;
    int calls = 0;
    staticEvent.Subscribe([&](float) { ++calls; });
    // The call does not name the event, so ClearAll has to find it by itself.
    EventBase::ClearAll();
    staticEvent.Invoke(1.0f);
    EXPECT_EQ(calls, 0);
}
