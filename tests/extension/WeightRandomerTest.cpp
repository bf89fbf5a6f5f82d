/*
 * Checks weighted picking by predicting the random draw behind each pick. ForSeeds hands the draw
 * to a callback, which compares the item the randomer returns with the one that draw should
 * select.
 */
#include "extension/WeightRandomer.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace KeloExtension;

namespace {

// What `GetRandomItem` must give for each seed, given the one draw `Range(0, bound)` it makes.
template <class Expect>
void ForSeeds(int bound, Expect expect) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::SetSeed(seed);
        int r = engine::Random::Range(0, bound);
        // Seeding again rewinds the generator, so the pick inside expect sees the same draw as r.
        engine::Random::SetSeed(seed);
        expect(r);
    }
}

} // namespace

TEST(WeightRandomerTest, MapsEachDrawToTheFirstEntryWhoseRunningSumReachesIt) {
    WeightRandomer<std::string> randomer;
    randomer.AddItem("a", 1);
    randomer.AddItem("b", 0);
    randomer.AddItem("c", 3);
    // The running sums are 1, 1 and 4. Draws 0 and 1 stop at "a", 2 and 3 at "c"; "b" adds nothing
    // to the sum and cannot be reached.
    const std::map<int, std::string> byDraw{{0, "a"}, {1, "a"}, {2, "c"}, {3, "c"}};
    std::map<int, int> drawsSeen;
    ForSeeds(4, [&](int r) {
        EXPECT_EQ(randomer.GetRandomItem(), byDraw.at(r)) << "r = " << r;
        ++drawsSeen[r];
    });
    EXPECT_EQ(drawsSeen.size(), 4u); // every draw 0..3 was exercised
}

TEST(WeightRandomerTest, WithoutAnyWeightAnyEntryMayCome) {
    WeightRandomer<std::string> randomer;
    randomer.AddItem("a", 0);
    randomer.AddItem("b", -2);
    randomer.AddItem("c", 0);
    const std::string names[] = {"a", "b", "c"};
    std::map<std::string, int> picked;
    // With no positive weight the draw is an index over the three entries, so even the negative
    // one can come.
    ForSeeds(3, [&](int r) {
        std::string item = randomer.GetRandomItem();
        EXPECT_EQ(item, names[r]);
        ++picked[item];
    });
    EXPECT_EQ(picked.size(), 3u);
}

TEST(WeightRandomerTest, EmptyRandomerGivesTheEmptyValue) {
    WeightRandomer<int> randomer;
    EXPECT_EQ(randomer.GetRandomItem(), 0);
}
