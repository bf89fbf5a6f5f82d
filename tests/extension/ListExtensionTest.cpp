/*
 * Covers picking, popping and shuffling items, moving them between containers, and the bag that
 * hands out each item once per pass. Random picks come from the engine's shared generator, so the
 * fixture seeds it before each test. The tests do not rely on a particular draw; they check
 * properties such as size, membership and the absence of repeats.
 */
#include "extension/ListExtension.h"
#include "extension/QueueExtension.h"
#include "extension/UniquePopList.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace KeloExtension;
using Strings = std::vector<std::string>;

namespace {
// Takes its argument by value, so the caller's order survives the sort.
Strings Sorted(Strings items) {
    std::sort(items.begin(), items.end());
    return items;
}
} // namespace

class ListExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SetSeed(7); }
};

TEST_F(ListExtensionTest, EmptyListsGiveTheEmptyValue) {
    Strings empty;
    EXPECT_EQ(ListExtension::RandomElement(empty), "");
    EXPECT_EQ(ListExtension::FirstElement(empty), "");
    EXPECT_EQ(ListExtension::LastElement(empty), "");
    EXPECT_EQ(ListExtension::PopFirstElement(empty), "");
    EXPECT_EQ(ListExtension::PopLastElement(empty), "");
    EXPECT_EQ(ListExtension::PopRandomElement(empty), "");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(ListExtension::LastIndex(empty), -1);
    // 0 comes back though an empty list has no such index, so callers must test for emptiness
    // before using it.
    EXPECT_EQ(ListExtension::RandomIndex(empty), 0);
    EXPECT_TRUE(ListExtension::RandomElements(empty, 3, true).empty());
    std::vector<int> numbers;
    EXPECT_EQ(ListExtension::RandomElement(numbers), 0);
}

TEST_F(ListExtensionTest, PopsTakeTheItemOut) {
    Strings list{"a", "b", "c", "d"};
    EXPECT_EQ(ListExtension::PopFirstElement(list), "a");
    EXPECT_EQ(ListExtension::PopLastElement(list), "d");
    std::string popped = ListExtension::PopRandomElement(list);
    EXPECT_TRUE(popped == "b" || popped == "c");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_NE(list.front(), popped);
}

TEST_F(ListExtensionTest, RandomElementsWithAndWithoutRepeats) {
    const Strings list{"a", "b", "c"};
    struct Case {
        int count;
        bool allowRepeat;
        size_t size;
    };
    // Without repeats the count is capped at the list size, so 5 gives 3. With repeats, 5 is one
    // full pass of three and a partial one of two.
    for (const Case& c : {Case{5, false, 3}, Case{2, false, 2}, Case{5, true, 5}, Case{7, true, 7}, Case{0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.allowRepeat ? " with" : " without") << " repeats");
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::SetSeed(seed);
            Strings picked = ListExtension::RandomElements(list, c.count, c.allowRepeat);
            ASSERT_EQ(picked.size(), c.size);
            // Every pass of three draws uses each item once.
            for (size_t pass = 0; pass < picked.size(); pass += 3) {
                // The end is clipped to the picked items: seven picks give runs of 3, 3 and 1.
                Strings run(picked.begin() + static_cast<long>(pass),
                            picked.begin() + static_cast<long>(std::min(pass + 3, picked.size())));
                EXPECT_EQ(std::set<std::string>(run.begin(), run.end()).size(), run.size());
            }
        }
    }
    EXPECT_EQ(list, (Strings{"a", "b", "c"}));
}

TEST_F(ListExtensionTest, MixShufflesACopy) {
    const Strings list{"a", "b", "c", "d", "e"};
    std::set<Strings> orders;
    for (int i = 0; i < 30; ++i) {
        Strings mixed = ListExtension::Mix(list);
        // Equality after sorting means that nothing was lost or doubled.
        EXPECT_EQ(Sorted(mixed), list);
        orders.insert(mixed);
    }
    EXPECT_GT(orders.size(), 5u);
    EXPECT_EQ(list, (Strings{"a", "b", "c", "d", "e"}));
}

TEST_F(ListExtensionTest, QueuesAndDictionariesKeepTheirOrder) {
    Strings list{"a"};
    ListExtension::Add(list, Strings{"b", "c"});
    EXPECT_EQ(list, (Strings{"a", "b", "c"}));
    std::queue<std::string> queue = ListExtension::ToQueue(list);
    // Reading the values leaves the queue full, as the size below shows, whereas AddRange empties
    // the queue it takes from.
    EXPECT_EQ(ListExtension::ValueList(queue), list);
    EXPECT_EQ(queue.size(), 3u);

    std::queue<std::string> more = ListExtension::ToQueue(Strings{"d", "e"});
    QueueExtension::AddRange(queue, more);
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(ListExtension::ValueList(queue), (Strings{"a", "b", "c", "d", "e"}));

    std::map<std::string, int> dict{{"x", 1}, {"y", 2}};
    EXPECT_EQ(ListExtension::ValueList(dict), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListExtension::KeyHashset(dict), (std::unordered_set<std::string>{"x", "y"}));

    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (Strings{"c", "b", "a"}));
}

TEST_F(ListExtensionTest, UniquePopListGivesEachItemOncePerPass) {
    UniquePopList<std::string> bag;
    EXPECT_EQ(bag.Pop(), "");
    bag.SetSource({"a", "b", "c"});
    // The bag has to refill itself after the third, sixth and ninth draws, without a new
    // SetSource.
    for (int pass = 0; pass < 4; ++pass) {
        Strings drawn{bag.Pop(), bag.Pop(), bag.Pop()};
        EXPECT_EQ(Sorted(drawn), (Strings{"a", "b", "c"})) << "pass " << pass;
    }
    // One item is taken, leaving two undrawn from the old source. They must not turn up after the
    // switch.
    bag.Pop();
    bag.SetSource({"x", "y"});
    Strings drawn{bag.Pop(), bag.Pop()};
    EXPECT_EQ(Sorted(drawn), (Strings{"x", "y"})); // a new source starts a new pass
}
