/*
 * Checks the stock-keeping records: plain quantities, quantities that refill with time, bundles of
 * several items, and boosters that grow with a level. The fixture freezes the clock at a fixed
 * noon and logs every quantity event as the item's ID with "up" or "down", so refill waits are
 * exact and silent changes can be told from announced ones. Items are mostly built on the stack
 * and share state only through the quantity saved under their ID. The last test loads a record
 * from the content folder instead.
 */
#include "engine/services/DateTime.h"
#include "game/data/FloatBooster.h"
#include "game/data/IntBooster.h"
#include "game/data/LimitedInventory.h"
#include "game/data/ListTemporaryInventory.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

const DateTime Noon = DateTime::FromDate(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Local);

// A negative argument gives a time before noon, as the refill cases use for a count-down that
// began earlier.
DateTime SecondsFromNoon(int64_t seconds) { return Noon + DateTime::Ticks(seconds * DateTime::TicksPerSecond); }

// Makes the consume hook visible by counting how often TryConsume calls it.
class CountingInventory : public InventoryData {
public:
    int consumed = 0;
    void OnComsume() override { ++consumed; }
};

class InventoryTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without a fixed clock the waits expected to the second below would depend on how fast
        // the test runs.
        DateTime::SetFixedNow(Noon);
        InventoryData::OnChangeQuantity.Subscribe([this](InventoryData* item, bool increase) {
            events.push_back(item->ID + (increase ? " up" : " down"));
        });
    }
    std::vector<std::string> events;
};

TEST_F(InventoryTest, QuantityStartsAtTheDefaultAndIsSavedPerItem) {
    InventoryData gems;
    gems.ID = "gems";
    gems.defaultQuantity = 3;
    EXPECT_EQ(gems.Quantity(), 3);
    gems.AddQuantity(2);
    gems.SetQuantity(9);
    // StoreQuantity saves without raising an event. The quantity goes 3, 5, 9, 1, yet only the
    // first two steps are logged, and the drop to 1 leaves no "down".
    gems.StoreQuantity(1);
    EXPECT_EQ(gems.Quantity(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"gems up", "gems up"}));

    // A second object with the same ID reads the saved 1, since the quantity belongs to the ID and
    // not to the object.
    InventoryData sameItem;
    sameItem.ID = "gems";
    EXPECT_EQ(sameItem.Quantity(), 1);
}

TEST_F(InventoryTest, ConsumingNeedsEnoughAndZeroAlwaysSucceeds) {
    CountingInventory keys;
    keys.ID = "keys";
    keys.defaultQuantity = 2;
    EXPECT_FALSE(keys.TryConsume(3));
    EXPECT_EQ(keys.Quantity(), 2);
    EXPECT_TRUE(events.empty());
    // Consuming zero goes through the full path: it calls the hook and raises "down" although the
    // quantity stays at 2. The count of 1 below also shows that the refused call before it did not
    // reach the hook.
    EXPECT_TRUE(keys.TryConsume(0));
    EXPECT_EQ(keys.consumed, 1);
    EXPECT_TRUE(keys.TryConsume(2));
    EXPECT_EQ(keys.Quantity(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"keys down", "keys down"}));
}

// One row of the refill table, with times in seconds. startMovedBy is how far Refill advances the
// saved start, and expectedWait is what it returns: the seconds left until the next unit.
struct RefillCase {
    int quantity;
    int64_t startSecondsAgo;
    int expectedQuantity;
    int64_t startMovedBy;
    int expectedWait;
};

class RefillTest : public InventoryTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, RefillsWholeUnitsUpToTheCap) {
    LimitedInventory hearts;
    hearts.ID = "hearts";
    hearts.MaxQuantity = 5;
    hearts.TimeRefill = 600;
    hearts.StoreQuantity(GetParam().quantity);
    DateTime start = SecondsFromNoon(-GetParam().startSecondsAgo);
    hearts.SetTimeStartCountDownHeart(start);

    EXPECT_EQ(hearts.Refill(), GetParam().expectedWait);
    EXPECT_EQ(hearts.Quantity(), GetParam().expectedQuantity);
    // The difference of two times is in ticks, so it is divided back to whole seconds.
    int64_t moved = (hearts.TimeStartCountDownHeart() - start).count() / DateTime::TicksPerSecond;
    EXPECT_EQ(moved, GetParam().startMovedBy);
    EXPECT_TRUE(events.empty());  // a refill raises nothing
}

// A unit takes 600 s and the cap is 5. In the second row 10000 s hold 16 whole units, so the start
// moves by 16 * 600 = 9600 and 400 s remain, which leaves a wait of 200 even though the quantity
// stops at 5. Keeping the remainder is what stops a partly elapsed unit from being lost.
INSTANTIATE_TEST_SUITE_P(Table, RefillTest,
                         ::testing::Values(RefillCase{2, 1250, 4, 1200, 550},   // two units, 50 s into the third
                                           RefillCase{2, 10000, 5, 9600, 200},  // capped, start still moves on
                                           RefillCase{2, -300, 2, 0, 600},      // start in the future
                                           RefillCase{2, 599, 2, 0, 1},
                                           RefillCase{5, 10000, 5, 0, 0}));     // full: nothing changes

TEST_F(InventoryTest, ConsumingAtTheCapKeepsTheCountDownAboveItRestartsIt) {
    LimitedInventory hearts;
    hearts.ID = "hearts";
    hearts.MaxQuantity = 5;
    hearts.TimeRefill = 600;
    DateTime earlier = SecondsFromNoon(-100);
    hearts.SetTimeStartCountDownHeart(earlier);

    hearts.StoreQuantity(5);
    // Going from exactly the cap, 5 to 4, leaves the saved start alone.
    ASSERT_TRUE(hearts.TryConsume(1));
    EXPECT_EQ(hearts.TimeStartCountDownHeart(), earlier);

    hearts.StoreQuantity(7);
    // Going from above the cap, 7 to 6, moves the start to the current time, and the item still
    // counts as full because 6 is over the cap of 5.
    ASSERT_TRUE(hearts.TryConsume(1));
    EXPECT_EQ(hearts.TimeStartCountDownHeart(), Noon);
    EXPECT_TRUE(hearts.IsFull());
}

TEST_F(InventoryTest, ACountDownNeverSavedStartsNow) {
    LimitedInventory hearts;
    hearts.ID = "fresh";
    EXPECT_EQ(hearts.TimeStartCountDownHeart(), Noon);
}

TEST_F(InventoryTest, BundlesCheckAddAndSubtractEachEntry) {
    InventoryData wood, stone;
    wood.ID = "wood";
    stone.ID = "stone";
    wood.StoreQuantity(5);
    stone.StoreQuantity(1);
    ListTemporaryInventory cost;
    cost.Temporaries = {TemporaryInventory{{&wood, 3}}, TemporaryInventory{{&stone, 2}}};
    EXPECT_FALSE(cost.HasEnoughQuantities());
    EXPECT_EQ(cost.GetNotEnoughInventory(), &stone);

    // Each entry is consumed on its own: wood goes from 5 to 2, while stone has 1 of the 2 needed
    // and stays. A caller who wants all or nothing must ask HasEnoughQuantities first.
    cost.SubtractQuantity();  // the wood is taken though the stone lacks
    EXPECT_EQ(wood.Quantity(), 2);
    EXPECT_EQ(stone.Quantity(), 1);

    // Adding does not undo a partial subtraction. Wood returns to 5, but stone, from which nothing
    // was taken, rises from 1 to 3.
    cost.AddQuantity();
    EXPECT_EQ(wood.Quantity(), 5);
    EXPECT_EQ(stone.Quantity(), 3);
    EXPECT_TRUE(cost.HasEnoughQuantities());
    EXPECT_EQ(cost.GetNotEnoughInventory(), std::nullopt);
    EXPECT_TRUE(ListTemporaryInventory{}.HasEnoughQuantities());
}

TEST_F(InventoryTest, AnEntryWithoutAnItemLacksAndIsNamedAsLacking) {
    InventoryData wood;
    wood.ID = "wood";
    wood.defaultQuantity = 5;
    ListTemporaryInventory cost;
    cost.Temporaries = {TemporaryInventory{{&wood, 1}}, TemporaryInventory{{nullptr, 1}}};
    EXPECT_FALSE(cost.HasEnoughQuantities());
    // Two kinds of "nothing" must be kept apart: an empty optional means that no entry lacks,
    // while an optional holding a null pointer means that the lacking entry has no item.
    const std::optional<InventoryData*> lacking = cost.GetNotEnoughInventory();
    ASSERT_TRUE(lacking.has_value());
    EXPECT_EQ(*lacking, nullptr);
}

TEST(BoosterValueTest, GrowsWithTheLevelAndPrefixesPositiveValues) {
    // The value is the base plus the step times the level, here 1.5 + 3 * 0.5 = 3.0.
    FloatBooster speed{1.5f, 0.5f};
    EXPECT_FLOAT_EQ(speed.GetBoostValue(3), 3.0f);
    EXPECT_EQ(speed.GetDescriptionPrefix(0), "+");
    IntBooster jumps{-2, 1};
    EXPECT_EQ(jumps.GetBoostValue(1), -1);
    EXPECT_EQ(jumps.GetDescriptionPrefix(1), "");
    // -2 + 2 * 1 is 0, and zero gets no plus sign; level 3 gives 1 and does.
    EXPECT_EQ(jumps.GetDescriptionPrefix(2), "");  // zero
    EXPECT_EQ(jumps.GetDescriptionPrefix(3), "+");
}

} // namespace

#include "engine/assets/Resources.h"

namespace {

TEST_F(InventoryTest, InventoryRecordsLoadFromContent) {
    engine::Resources::SetContentFolder(SKYCLIMB_TEST_FIXTURES "/catalogue");
    auto* hearts = engine::Resources::Load<LimitedInventory>("Datas/Inventories/Hearts");
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->Quantity(), 5);
    EXPECT_EQ(hearts->TimeRefill, 600);
    EXPECT_TRUE(hearts->IsFull());
}

} // namespace
