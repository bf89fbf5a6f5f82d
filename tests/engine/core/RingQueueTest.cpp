/*
 * Checks that RingQueue returns ints in the order they were pushed, compared with a running
 * counter, and that it releases a popped shared_ptr, seen through the pointer's use count.
 */
#include "engine/core/RingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Whatever the queue has been through (wrapping round its ring, growing while wrapped), it hands
// back what was added, oldest first.
TEST(RingQueueTest, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    engine::RingQueue<int> queue;
    EXPECT_TRUE(queue.empty());
    std::vector<int> out;
    int next = 0;
    // Rounds push 6, 9, 12, 15 and 18 numbers, 60 in all, and leave two behind each time, so the
    // next round never starts from an empty queue.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 6 + round * 3; ++i) queue.push_back(next++);
        ASSERT_EQ(queue[0], queue.front());
        while (queue.size() > 2) {
            out.push_back(queue.front());
            queue.pop_front();
        }
    }
    while (!queue.empty()) {
        out.push_back(queue.front());
        queue.pop_front();
    }
    ASSERT_EQ(static_cast<int>(out.size()), next);
    for (int i = 0; i < next; ++i) EXPECT_EQ(out[size_t(i)], i);
}

TEST(RingQueueTest, TakingFromTheFrontLetsGoOfItAtOnce) {
    auto held = std::make_shared<int>(7);
    engine::RingQueue<std::shared_ptr<int>> queue;
    queue.push_back(held);
    // The null entry keeps the queue non-empty, so the count must fall through pop_front, before
    // clear runs.
    queue.push_back(nullptr);
    EXPECT_EQ(held.use_count(), 2);
    queue.pop_front();
    EXPECT_EQ(held.use_count(), 1);
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

} // namespace
