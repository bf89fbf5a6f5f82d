// The gift screen and the advert-break screen as they ship (content/GUI/GiftGUIC.json,
// content/GUI/WaitAdsGUIC.json): an offer got by a watched advert or, where allowed, for coins,
// and a countdown on real time before an interstitial.
#include "tests/game/screens/ShopScreenFixture.h"
#include "tests/game/flow/ScreenState.h"

#include "engine/core/Time.h"
#include "extension/KeloEManager.h"
#include "game/screens/GiftGUIC.h"
#include "game/screens/WaitAdsGUIC.h"

#include <gtest/gtest.h>

using namespace engine;
using Finger = testsupport::Touch;
using testsupport::IsScreenOpen;

namespace {

// Drives the gift offer and the advert break through real taps and frames, and judges them by
// their effects: coins spent, adverts asked for and rewards granted. SetUp listens to the ad
// manager's show event, so each request lands in `adverts` as "type:placement", while Offer opens
// a gift whose success callback raises `granted`. A test then taps a button, lets the advert or
// the hide animation run out and compares those records. Both start empty in every test, because
// gtest builds a new fixture object for each.
class GiftGUICTest : public testsupport::ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        token = API::Ads::AdManager::OnCallShowAds.Subscribe(
            [this](const std::string& type, const std::string& placement, bool) { adverts.push_back(type + ":" + placement); });
    }
    void TearDown() override {
        // The event belongs to the class, not to an ad manager this fixture owns, and the handler
        // captures `this`. Left subscribed, it would write into a destroyed fixture when a later
        // test shows an advert.
        API::Ads::AdManager::OnCallShowAds.Unsubscribe(token);
        ShopScreenFixture::TearDown();
    }
    // An offer as a reward point makes it (`canBuy`) or as the booster manager does.
    GiftGUIC* Offer(int price, bool canBuy) {
        // Returns null when the screen does not open, so callers assert on the result before using
        // it.
        GiftGUIC* gift = Open<GiftGUIC>();
        if (!gift) return nullptr;
        gift->SetUp("skin_robot", "Robot", "Beep boop.", price, engine::ResourcePath{"Textures/UI/IconClimber"}, canBuy, [this] { ++granted; });
        Step();
        return gift;
    }
    int granted = 0;
    std::vector<std::string> adverts;
    engine::EventToken token;
};

TEST_F(GiftGUICTest, TheBuyButtonShowsOnlyForAnAffordableOfferThatMayBeBought) {
    // The price is 50 throughout: 40 coins are too few, exactly 50 are enough, and 1000 do not
    // help an offer that may not be bought.
    const struct {
        int coins;
        bool canBuy;
        bool shown;
    } cases[] = {{40, true, false}, {50, true, true}, {60, true, true}, {1000, false, false}};
    for (const auto& c : cases) {
        data->SetCoin(c.coins);
        GiftGUIC* gift = Offer(50, c.canBuy);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->buyButton->gameObject().ActiveInHierarchy(), c.shown) << c.coins << (c.canBuy ? " reward point" : " booster");
        EXPECT_EQ(gift->buyButton->priceText->text(), "50");
        EXPECT_EQ(gift->nameText->text(), "Robot");
        EXPECT_TRUE(gift->getButton->gameObject().ActiveInHierarchy());
        // Grants without an advert and closes the screen, so the next case opens a fresh offer.
        // Four cases make the four grants expected at the end.
        gift->GetReward(); // closes; granted counted below
        Step();
    }
    EXPECT_EQ(granted, 4);
}

TEST_F(GiftGUICTest, BuyingSpendsThePriceRunsTheSuccessOnceAndCloses) {
    data->SetCoin(60);
    GiftGUIC* gift = Offer(50, true);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the gift pauses the game";
    Finger::Tap(gift->buyButton->gameObject());
    EXPECT_EQ(data->Coin(), 10);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(IsScreenOpen("GiftGUIC"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The screen is closed but its object is still used here, so closing must hide it rather than
    // destroy it. A second success would raise `granted` to 2.
    gift->GetReward();
    EXPECT_EQ(granted, 1) << "at most once per offer";
}

TEST_F(GiftGUICTest, TheGetButtonGrantsOnlyAnAdvertWatchedToTheEnd) {
    GiftGUIC* gift = Offer(50, false);
    ASSERT_NE(gift, nullptr);
    Finger::Tap(gift->getButton->gameObject());
    EXPECT_EQ(adverts, std::vector<std::string>{"rewarded:skin_robot"}) << "the offer's ID is the placement";
    ASSERT_NO_FATAL_FAILURE(InterruptTheAdvert());
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(IsScreenOpen("GiftGUIC")) << "the offer stays";

    // The interrupted advert is used up, so the second tap has to wait until another rewarded one
    // is ready.
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedReady(); }));
    Finger::Tap(gift->getButton->gameObject());
    ASSERT_NO_FATAL_FAILURE(WatchTheAdvert());
    EXPECT_EQ(granted, 1);
    Finger::Settle(); // the hide animation
    EXPECT_FALSE(IsScreenOpen("GiftGUIC"));
}

TEST_F(GiftGUICTest, ClosingAsksForTheCloseInterstitialAndGrantsNothing) {
    data->SetCoin(100);
    GiftGUIC* gift = Offer(50, true);
    ASSERT_NE(gift, nullptr);
    Finger::Tap(gift->closeButton->gameObject());
    EXPECT_EQ(adverts, std::vector<std::string>{"interstitial:close_get_skin_robot"});
    ASSERT_TRUE(RunUntil([] { return !IsScreenOpen("GiftGUIC"); }));
    EXPECT_EQ(granted, 0);
    // 100 coins could have paid the price of 50, so an unchanged balance shows that closing does
    // not buy.
    EXPECT_EQ(data->Coin(), 100);
}

TEST_F(GiftGUICTest, TheAdvertBreakCountsDownOnRealTimeThenShowsItsInterstitialAndCloses) {
    WaitAdsGUIC* wait = Open<WaitAdsGUIC>();
    ASSERT_NE(wait, nullptr);
    ASSERT_EQ(wait->timeWait, 3.0f) << "as the template sets it";
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Starts with the first text and grows only when the text changes, so the many frames spent on
    // one number add a single entry.
    std::vector<std::string> shown{wait->timeText->text()};
    float lastFill = wait->progressImage->FillAmount();
    bool draining = true;
    // The first advert request ends the loop. The limit is on unscaled time because the scaled
    // clock stands still during the pause, and it keeps a stuck countdown from looping forever.
    while (adverts.empty() && Time::UnscaledTime() < 60) {
        Step(0.05f);
        if (wait->timeText->text() != shown.back()) shown.push_back(wait->timeText->text());
        // Once the bar has grown between two frames this stays false; a frame without change is
        // allowed.
        draining = draining && wait->progressImage->FillAmount() <= lastFill;
        lastFill = wait->progressImage->FillAmount();
        EXPECT_EQ(Time::TimeScale(), 0.0f) << "paused throughout";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(draining);
    EXPECT_EQ(wait->progressImage->FillAmount(), 0.0f);
    EXPECT_EQ(adverts, std::vector<std::string>{"interstitial:ad_break"});
    ASSERT_TRUE(RunUntil([] { return !IsScreenOpen("WaitAdsGUIC"); }));
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    adverts.clear();
    Open<WaitAdsGUIC>();
    // Reads through the pointer from the first opening, which relies on the screen being reused
    // when it is opened again.
    EXPECT_EQ(wait->timeText->text(), "3") << "every opening starts the countdown again";
}

} // namespace
