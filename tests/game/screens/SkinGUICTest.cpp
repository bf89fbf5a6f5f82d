// The skin screen as it ships (content/GUI/SkinGUIC.json) over the shipped skins: rows that sell
// for coins, for a watched advert or for nothing, and put a skin on.
#include "tests/game/screens/ShopScreenFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "extension/KeloEManager.h"
#include "game/screens/SkinGUIC.h"
#include "game/screens/SkinItemC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// The tests open the skin screen, find a row by its skin's ID, act on it with touches and compare
// the row with the wallet, the owned skins and the skin in use. Data flows from the catalogue into
// the rows and back again through the taps, so most checks look at both ends. ScrollTo comes
// before the first tap on a row, because the list shows only part of its rows at a time. Shown
// reduces a row to five flags, which lets a test state what must be hidden as well as what must
// show.
class SkinGUICTest : public testsupport::ShopScreenFixture {
protected:
    SkinItemC* Row(SkinGUIC& screen, const std::string& id) const {
        // Empty entries and rows that hold no data yet are passed over, and an ID that no row
        // holds gives null.
        for (auto& row : screen.list->UsingItems())
            if (row && row->HoldingData() && row->HoldingData()->ID == id) return row.Get();
        return nullptr;
    }
    // Brings the row into the list's view, as a player scrolls to it.
    void ScrollTo(SkinGUIC& screen, SkinItemC& row) const {
        // The list's own rectangle is measured once, since a drag moves the rows inside it and not
        // the list. The limit of 12 drags ends the loop for a row that cannot be brought into
        // view.
        const UIRect view = RectOf(screen.list->gameObject()).ScreenRect();
        for (int i = 0; i < 12 && !view.Contains(Touch::Centre(row.gameObject())); ++i) {
            // A row below the view comes up with a drag upwards, one above with a drag down.
            const float up = Touch::Centre(row.gameObject()).y < view.min.y ? 1.0f : -1.0f;
            // Both ends of the drag stay inside the view, a quarter of its height either side of
            // the centre. With a view 800 high and up = 1, the finger goes from 200 below the
            // centre to 200 above it, a drag of 400.
            const Vector2 from = view.Center() - Vector2{0, up * view.size.y * 0.25f};
            Touch::Drag(from, from + Vector2{0, up * view.size.y * 0.5f});
        }
    }
    struct Offer {
        bool buy, ads, free, use, worn;
    };
    static Offer Shown(SkinItemC& row) {
        RewardButtonC& reward = *row.rewardButton;
        // ActiveSelf tells only an object's own flag, so a group could still read as active while
        // the whole reward button is hidden. The button's flag is therefore combined with each
        // group's.
        const bool rewardShown = reward.gameObject().ActiveSelf();
        return {rewardShown && reward.buyGroup->ActiveSelf(), rewardShown && reward.adsGroup->ActiveSelf(),
                rewardShown && reward.freeGroup->ActiveSelf(), row.useButton->gameObject().ActiveSelf(),
                row.usingGroup->ActiveSelf()};
    }
    using Touch = testsupport::Touch;
};

TEST_F(SkinGUICTest, OpeningPausesTheGameListsEverySkinInOrderAndLogsIt) {
    std::vector<std::string> events;
    // The subscription has to exist before the screen opens, as the event is sent during the
    // opening. It ends right afterwards because the handler refers to the local list.
    auto token = DataAnalytics::OnLogEventWithParameters.Subscribe([&](const std::string& name, const auto&) { events.push_back(name); });
    SkinGUIC* screen = Open<SkinGUIC>();
    DataAnalytics::OnLogEventWithParameters.Unsubscribe(token);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"show_select_skin"});
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const auto& skins = data->ShopSkins()->Datas;
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(screen->list->UsingItems().size(), skins.size());
    for (size_t i = 0; i < skins.size(); ++i) {
        SkinItemC& row = *screen->list->UsingItems()[i];
        // These are pointers: the row must hold the catalogue's own entry, so that a change to the
        // skin is seen from both.
        EXPECT_EQ(row.HoldingData(), skins[i]);
        EXPECT_EQ(row.nameText->text(), skins[i]->Name);
        EXPECT_EQ(row.rewardButton->ID(), skins[i]->ID) << "the advert's placement is the skin's ID";
        EXPECT_NE(row.avatarImage->sprite, nullptr) << skins[i]->ID;
    }
    screen->Close();
    Step();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SkinGUICTest, TappingTheCoinOfferSpendsTheCoinsOwnsTheSkinAndPutsItOn) {
    const int price = Skin("skin_knight")->Price;
    ASSERT_GT(price, 0);
    // The 200 coins on top of the price make the remainder exact: a balance of 200 means the price
    // was taken once.
    data->SetCoin(price + 200);
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    SkinItemC* row = Row(*screen, "skin_knight");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rewardButton->priceText->text(), std::to_string(price));
    const Offer before = Shown(*row);
    EXPECT_TRUE(before.buy && !before.ads && !before.free && !before.use && !before.worn);

    ScrollTo(*screen, *row);
    Touch::Tap(row->rewardButton->gameObject());
    EXPECT_EQ(data->Coin(), 200);
    EXPECT_TRUE(row->HoldingData()->IsOwned());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_knight");
    EXPECT_EQ(owned, std::vector<std::string>{"skin_knight"});
    const Offer after = Shown(*row);
    EXPECT_TRUE(!after.buy && !after.ads && !after.use && after.worn) << "the row shows it worn";
    SkinItemC* climber = Row(*screen, "skin_climber");
    EXPECT_TRUE(Shown(*climber).use && !Shown(*climber).worn) << "the skin worn before can be put back on";
}

TEST_F(SkinGUICTest, WithTooFewCoinsTheSkinIsOwnedOnlyWhenTheAdvertIsWatchedToTheEnd) {
    // One coin short is the closest balance that cannot buy: at a price of 500 it would be 499.
    const int coins = Skin("skin_knight")->Price - 1;
    data->SetCoin(coins);
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    SkinItemC* row = Row(*screen, "skin_knight");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(*row).ads && !Shown(*row).buy);
    ScrollTo(*screen, *row);

    Touch::Tap(row->rewardButton->gameObject());
    ASSERT_NO_FATAL_FAILURE(InterruptTheAdvert());
    EXPECT_FALSE(row->HoldingData()->IsOwned()) << "an interrupted advert gives nothing";
    EXPECT_TRUE(owned.empty());

    // The second attempt needs another rewarded advert to be ready, since the first one has been
    // used up.
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedReady(); }));
    Touch::Tap(row->rewardButton->gameObject());
    ASSERT_NO_FATAL_FAILURE(WatchTheAdvert());
    EXPECT_TRUE(row->HoldingData()->IsOwned());
    EXPECT_EQ(data->Coin(), coins) << "no coins are spent";
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_knight");
    EXPECT_TRUE(Shown(*row).worn);
}

TEST_F(SkinGUICTest, CoinsChangingWhileOpenSwitchEveryOfferAtOnce) {
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* skin;
        int coins; // against the skin's price; -1000000: none at all
        bool buy;
    } cases[] = {{"skin_knight", -1, false}, {"skin_knight", 0, true}, {"skin_robot", -1, false}, {"skin_robot", 0, true},
                 {"skin_robot", -1000000, false}};
    // No frame is stepped between SetCoin and the check, so the rows must switch within the call
    // itself. The pairs at -1 and 0 pin the limit: a balance equal to the price already buys.
    for (const auto& c : cases) {
        const int coins = std::max(0, Skin(c.skin)->Price + c.coins);
        data->SetCoin(coins);
        const Offer shown = Shown(*Row(*screen, c.skin));
        EXPECT_EQ(shown.buy, c.buy) << coins << " " << c.skin;
        EXPECT_EQ(shown.ads, !c.buy) << coins << " " << c.skin;
    }
}

TEST_F(SkinGUICTest, AFreeSkinIsOwnedOnTheFirstTapAndWearingAnotherUpdatesEveryRow) {
    ShopDataC* diver = Skin("skin_diver");
    ASSERT_NE(diver, nullptr);
    // The price changes before the screen opens, so the row is built with the free offer.
    diver->Price = 0; // this test's own free skin
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    SkinItemC* row = Row(*screen, "skin_diver");
    EXPECT_TRUE(Shown(*row).free && !Shown(*row).buy && !Shown(*row).ads);
    const UIRect view = RectOf(screen->list->gameObject()).ScreenRect();
    EXPECT_FALSE(view.Contains(Touch::Centre(row->gameObject()))) << "the last row starts below the view";
    ScrollTo(*screen, *row);
    EXPECT_TRUE(view.Contains(Touch::Centre(row->gameObject()))) << "dragging the list brings it up";
    Touch::Tap(row->rewardButton->gameObject());
    EXPECT_TRUE(diver->IsOwned());
    EXPECT_TRUE(Shown(*row).worn);

    SkinItemC* climber = Row(*screen, "skin_climber");
    ScrollTo(*screen, *climber);
    Touch::Tap(climber->useButton->gameObject());
    EXPECT_EQ(data->ShopSkins()->UsingID(), "skin_climber");
    EXPECT_TRUE(Shown(*climber).worn);
    EXPECT_TRUE(Shown(*row).use && !Shown(*row).worn) << "the other row hears of it at once";
}

TEST_F(SkinGUICTest, ARewardButtonWithoutAnIDGivesNothing) {
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    RewardButtonC& reward = *Row(*screen, "skin_knight")->rewardButton;
    int granted = 0;
    // Replacing the callback lets the test count grants directly.
    reward.OnGetSucess = [&] { ++granted; };
    reward.SetID("");
    data->SetCoin(1000);
    // The handler is called directly, so the row need not be scrolled into view. The frames after
    // it leave time for a late reward or advert to appear.
    reward.OnClick();
    Run(3);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(data->Coin(), 1000);
    EXPECT_EQ(Network().Showing(), nullptr);
}

TEST_F(SkinGUICTest, ReopeningRebuildsTheRowsFromTheCatalogueWithoutNewCopies) {
    SkinGUIC* screen = Open<SkinGUIC>();
    ASSERT_NE(screen, nullptr);
    // The addresses are kept so that equal lists mean the same row objects came back in the same
    // order.
    std::vector<SkinItemC*> first;
    for (auto& row : screen->list->UsingItems()) first.push_back(row.Get());
    // Ownership changes before the screen closes, and the row is read only after reopening, when
    // it must offer the skin for use. The check goes through the first screen pointer, so it
    // relies on reopening giving the same screen.
    Skin("skin_ninja")->SetIsOwned(true);
    screen->Close();
    Step();
    Open<SkinGUIC>();
    std::vector<SkinItemC*> second;
    for (auto& row : screen->list->UsingItems()) second.push_back(row.Get());
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Shown(*Row(*screen, "skin_ninja")).use);
}

} // namespace
