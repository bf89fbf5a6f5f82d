// The inventory widgets of the HUD on a small canvas: a plain quantity with icons flying in, and
// a refilling item shown as "3/5" with the time to its next unit.
#include "support/ShippedContentFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/gui/GetPointBar.h"
#include "extension/gui/Timer.h"
#include "game/data/InventoryData.h"
#include "game/data/LimitedInventory.h"
#include "game/screens/InventoryBar.h"
#include "game/screens/LimitedInventoryBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Builds the inventory bars by hand from bare UI objects, so each test controls the quantity and
// the refill clock itself. The items belong to the fixture and the bars point at them. A bar
// refreshes when its item changes, when its refill timer ends or when the flying icons have
// landed. SetQuantity announces a change and StoreQuantity does not, and the tests choose between
// them to show which of these routes updated the text.
class InventoryBarTest : public testsupport::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp(); // the flying icon's template
        canvas = RectTransform::CreateObject("Canvas");
        canvas->gameObject().AddComponent<Canvas>();
        hearts.ID = "heart";
        hearts.MaxQuantity = 5;
        // In seconds: one unit comes back every three seconds until the maximum of 5 is reached.
        hearts.TimeRefill = 3;
        gems.ID = "gem";
    }
    template <class T>
    T* Add(const char* name, RectTransform& parent) {
        return RectTransform::CreateObject(name, &parent)->gameObject().AddComponent<T>();
    }
    // Connects the bar to its item and widgets and returns before any frame has run, so callers
    // can still set up the item before their first Step.
    LimitedInventoryBar* MakeLimitedBar() {
        auto* bar = Add<LimitedInventoryBar>("Hearts", *canvas);
        RectTransform& rect = RectOf(bar->gameObject());
        bar->inventoryData = &hearts;
        bar->quantityText = Add<Text>("Quantity", rect);
        bar->plusIcon = &Add<Image>("Plus", rect)->gameObject();
        bar->getButton = Add<Button>("Get", rect);
        auto* timer = Add<KeloExtension::GUI::Timer>("Timer", rect);
        // The text sits on the timer's own object, so hiding the timer hides the countdown with
        // it.
        timer->countDownText = timer->gameObject().AddComponent<Text>();
        bar->HeartTimer = timer;
        return bar;
    }
    static std::string TextOf(const Ref<Text>& text) { return text ? text->text() : "<none>"; }

    RectTransform* canvas = nullptr;
    LimitedInventory hearts;
    InventoryData gems;
};

TEST_F(InventoryBarTest, ALimitedItemShowsItsQuantityOverItsMaximumAndRefills) {
    const struct {
        int held;
        bool full;
    } cases[] = {{5, true}, {3, false}, {0, false}};
    LimitedInventoryBar* bar = MakeLimitedBar();
    // Starting the refill clock now means that no unit is due yet, so the quantities below are
    // shown just as they are set.
    hearts.SetTimeStartCountDownHeart(DateTime::Now());
    Step();
    for (const auto& c : cases) {
        hearts.SetQuantity(c.held); // the bar recalculates on every change of its item
        EXPECT_EQ(TextOf(bar->quantityText), std::to_string(c.held) + "/5");
        EXPECT_EQ(bar->plusIcon->ActiveSelf(), !c.full) << c.held;
        EXPECT_EQ(bar->HeartTimer->gameObject().ActiveSelf(), !c.full) << c.held;
        EXPECT_EQ(bar->getButton->interactable(), !c.full) << c.held;
        if (!c.full) {
            EXPECT_GT(bar->HeartTimer->CurrentSecond(), 0) << "the timer runs";
        }
    }
    gems.SetQuantity(4); // another item changes nothing
    // The last case left the hearts at 0, and the gems' 4 must not appear here.
    EXPECT_EQ(TextOf(bar->quantityText), "0/5");
}

TEST_F(InventoryBarTest, WhenTheTimerEndsTheBarRecalculatesAndGainsAUnit) {
    hearts.StoreQuantity(3);
    hearts.SetTimeStartCountDownHeart(DateTime::Now());
    LimitedInventoryBar* bar = MakeLimitedBar();
    Step();
    EXPECT_EQ(TextOf(bar->quantityText), "3/5");
    // A unit's time passes on the wall clock while the timer counts down.
    hearts.SetTimeStartCountDownHeart(hearts.TimeStartCountDownHeart() - DateTime::Ticks(3 * DateTime::TicksPerSecond));
    // The start was moved back by three seconds, one full refill, so a single unit is due when the
    // bar recalculates: 3 becomes 4. The 240 frames, four seconds at 60 a second, give the
    // three-second timer time to end.
    Run(4 * 60);
    EXPECT_EQ(TextOf(bar->quantityText), "4/5");
    // 4 is still below 5, so the timer has to stay for the next unit.
    EXPECT_TRUE(bar->HeartTimer->gameObject().ActiveSelf());
}

TEST_F(InventoryBarTest, AGainFliesFiveIconsAndShowsTheQuantityWhenTheLastLands) {
    gems.StoreQuantity(2);
    auto* bar = Add<InventoryBar>("Gems", *canvas);
    RectTransform& rect = RectOf(bar->gameObject());
    bar->data = &gems;
    bar->quantityText = Add<Text>("Quantity", rect);
    auto* points = bar->gameObject().AddComponent<KeloExtension::UI::GetPointBar>();
    points->destination = RectTransform::CreateObject("Icon", &rect);
    bar->getPointBar = points;
    Step();
    EXPECT_EQ(TextOf(bar->quantityText), "2");

    int completed = 0;
    gems.StoreQuantity(12); // stored without a change event: the bar waits for its icons
    bar->Get({360, 640, 0}, 10, [&] { ++completed; });
    EXPECT_EQ(points->FlyingCount(), 5) << "five icons whatever the quantity";
    Run(60);
    // The item already holds 12, but the last icon is still on its way and the bar must keep the
    // old number.
    EXPECT_EQ(TextOf(bar->quantityText), "2");
    Run(120);
    EXPECT_EQ(points->FlyingCount(), 0);
    // The callback belongs to the whole gain, so five icons lead to one call.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TextOf(bar->quantityText), "12");
}

} // namespace
