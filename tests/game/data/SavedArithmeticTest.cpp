// Saved counts and amounts stop at the ends of the integer range instead of wrapping around.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/GameExtensions.h"
#include "game/data/DataManagerC.h"
#include "game/data/IntBooster.h"
#include "game/data/InventoryData.h"
#include "game/screens/NewLandGUIC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

using engine::PlayerPrefs;
using KeloExtension::GameExtensions;

namespace {

// Provides a manager and one inventory item. No frame is stepped, since the sums tested here do
// not need the catalogues.
class SavedArithmeticTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
        // The ID is the end of the item's preference key, which is why the cases below store under
        // "INVENTORY_QUANTITIESgems".
        gems.ID = "gems";
    }
    DataManagerC* manager = nullptr;
    InventoryData gems;
};

// Every case with a key plants a value near an end of the range, runs one operation across that
// end and expects the end itself.
TEST_F(SavedArithmeticTest, CountsAndAmountsSaturateAtTheEndsOfTheRange) {
    struct Case {
        const char* what;
        const char* key;  // the saved value set to `stored` first, if any
        int stored;
        std::function<int()> act;  // returns what a caller then sees
        int expected;
    };
    // Earning 10 at INT_MAX - 5 would pass the end by 5, so the result is INT_MAX. Spending -5
    // adds 5. Spending INT_MIN is the hardest of these, because its negation does not fit in an
    // int at all. The boosters compute base plus step times level: {3, 2} at level 4 gives 3 + 2 *
    // 4 = 11, while {-10, -1000} at the highest level stops at INT_MIN.
    const Case cases[] = {
        {"earning past the largest wallet", "coin", INT_MAX - 5, [&] { manager->GetCoin(10, 1); return manager->Coin(); }, INT_MAX},
        {"earning at the largest wallet", "coin", INT_MAX, [&] { manager->GetCoin(INT_MAX, 1); return manager->Coin(); }, INT_MAX},
        {"spending a negative amount", "coin", INT_MAX - 1, [&] { manager->SpendCoin(-5); return manager->Coin(); }, INT_MAX},
        {"spending the lowest amount", "coin", 3, [&] { manager->SpendCoin(INT_MIN); return manager->Coin(); }, INT_MAX},
        {"a new login day at the largest count", "day_login", INT_MAX,
         [] { GameExtensions::CheckFirstSession(); return PlayerPrefs::GetInt("day_login"); }, INT_MAX},
        {"a rating chance at the largest count", "rate_count", INT_MAX,
         [] { GameExtensions::RateApp(); return PlayerPrefs::GetInt("rate_count"); }, INT_MAX},
        {"adding to the largest quantity", "INVENTORY_QUANTITIESgems", INT_MAX - 1,
         [&] { gems.AddQuantity(5); return gems.Quantity(); }, INT_MAX},
        {"adding a negative to the lowest quantity", "INVENTORY_QUANTITIESgems", INT_MIN + 1,
         [&] { gems.AddQuantity(-5); return gems.Quantity(); }, INT_MIN},
        {"consuming a negative quantity", "INVENTORY_QUANTITIESgems", INT_MAX,
         [&] { EXPECT_TRUE(gems.TryConsume(-1)); return gems.Quantity(); }, INT_MAX},
        {"a new land at the largest unlock count", "land_unlock_count", INT_MAX,
         [&] {
             // The land is null because only the unlock count matters here.
             engine::GameObject::Create("NewLand")->AddComponent<NewLandGUIC>()->SetLand(nullptr);
             return manager->LandUnlockCount();
         },
         INT_MAX},
        {"a booster at a high level", nullptr, 0, [] { return IntBooster{10, 1000}.GetBoostValue(INT_MAX); }, INT_MAX},
        {"a booster that falls with its level", nullptr, 0, [] { return IntBooster{-10, -1000}.GetBoostValue(INT_MAX); }, INT_MIN},
        {"a booster past the largest base", nullptr, 0, [] { return IntBooster{INT_MAX, 1}.GetBoostValue(1); }, INT_MAX},
        {"a booster in range", nullptr, 0, [] { return IntBooster{3, 2}.GetBoostValue(4); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Planted just before the operation, so cases that share a key do not affect each other.
        // The booster cases have no key and work on their arguments alone.
        if (c.key) PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.act(), c.expected);
    }
}

// The negative amount is treated as 0 in each operation: spending 1 is refused, and earning 5
// gives 5 rather than -35.
TEST_F(SavedArithmeticTest, ANegativeSavedWalletCountsAsEmptyAndIsReportedOnce) {
    PlayerPrefs::SetInt("coin", -40);
    engine::LogCapture log;
    EXPECT_EQ(manager->Coin(), 0);
    EXPECT_FALSE(manager->SpendCoin(1));
    manager->GetCoin(5, 1);
    EXPECT_EQ(manager->Coin(), 5);
    const auto& lines = log.Lines();
    // Counts only lines that mention the bad value, so unrelated log lines do not matter. Several
    // operations met -40, yet one report is allowed.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("-40") != std::string::npos; }),
              1);
}

} // namespace
