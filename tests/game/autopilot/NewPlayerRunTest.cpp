// A new player's first climb on a fresh install, as the game ships: no saved progress, no
// setting, the local house-advert network. The autopilot climbs the whole course with a thumb's
// touches and takes the offers a keen player takes (a gift's rewarded advert); whenever the
// coins reach the cheapest skin or hat not owned yet, the player stops and buys it in the shop
// with taps on the screen;
// at the top, rewarded adverts on the skin screen bring the rest. The run reports what it earned
// and owned, so the economy's figures can be read off it.
#include "api/ads/AdManager.h"
#include "api/logevent/DataAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/screens/CompleteGameGUIC.h"
#include "game/screens/GiftGUIC.h"
#include "game/screens/ListHatItemC.h"
#include "game/screens/RewardButtonC.h"
#include "game/screens/SelectSkinListC.h"
#include "game/screens/ShopGUIC.h"
#include "game/screens/ShopItemC.h"
#include "game/screens/SkinGUIC.h"
#include "game/screens/SkinItemC.h"
#include "support/Touch.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace engine;
using KeloExtension::GUI::GUIController;
using testsupport::Touch;

namespace {

class NewPlayerRunTest : public testsupport::GameSceneFixture {
protected:
    // A fresh install: the shipped content and nothing else (not the fixture's instant adverts).
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }

    static DataManagerC& Data() { return *DataManagerC::Ins(); }
    static float Minutes() { return GameplayManagerC::Ins()->PlayTime() / 60.0f; }
    template <class T>
    static T* Screen(const std::string& name) {
        return IsOpen(name) ? dynamic_cast<T*>(GUIController::Ins()->instantiatedGUIs[name].Get()) : nullptr;
    }
    static LocalAdNetwork* Network() { return dynamic_cast<LocalAdNetwork*>(&AdMediation::Current()); }
    // Frames pass as a player sees them: an advert on screen is closed once its close button shows.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (HouseAdvertScreen* advert = Network() ? Network()->Showing() : nullptr)
                if (advert->CountdownOver()) advert->closeButton->Press();
            Step();
        }
    }
    static std::vector<ShopDataC*> NotOwned() {
        std::vector<ShopDataC*> items;
        for (ListShopDataC* list : {Data().ShopSkins(), Data().Hats()})
            for (ShopDataC* item : list->Datas)
                if (!item->IsOwned()) items.push_back(item);
        std::sort(items.begin(), items.end(), [](ShopDataC* a, ShopDataC* b) { return a->Price < b->Price; });
        return items;
    }
    static bool IsHat(const ShopDataC& item) {
        const auto& hats = Data().Hats()->Datas;
        return std::find(hats.begin(), hats.end(), &item) != hats.end();
    }
    // A finger on the screen, once no advert covers it.
    static void Tap(GameObject& target) {
        for (int i = 0; i < 60 * 60 && Network() && Network()->Showing(); ++i) Frames(1);
        Touch::Tap(target);
    }
    static void Tap(Component& root, const char* path) {
        Transform* found = root.transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        Tap(found->gameObject());
    }
    // A finger on a button in a list: the list is dragged first until the button lies in its view.
    static void TapInList(GameObject& button) {
        if (auto* scroll = button.GetComponentInParent<ScrollRect>()) {
            // The view the list clips to: its viewport, else the scroll view itself.
            const UIRect view = RectOf(scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject()).ScreenRect();
            for (int i = 0; i < 12; ++i) {
                const UIRect at = RectOf(button).ScreenRect();
                if (at.min.y >= view.min.y && at.Max().y <= view.Max().y) break;
                const Vector2 way{0, at.Center().y < view.Center().y ? view.size.y * 0.25f : -view.size.y * 0.25f};
                Touch::Drag(view.Center() - way, view.Center() + way, 12);
                Frames(60); // the list glides to a stop
            }
        }
        Tap(button);
    }
    // The shop's buttons, tapped as a player taps them: a skin on the skin screen (the play
    // screen's shop button), a hat in the shop's hat tab (the skin screen's HATS button).
    static void Buy(ShopDataC& item) {
        ASSERT_NO_FATAL_FAILURE(OpenSkinScreen());
        if (IsHat(item)) {
            SkinGUIC* skins = Screen<SkinGUIC>("SkinGUIC");
            ASSERT_NO_FATAL_FAILURE(Tap(*skins, "Panel/ShopButton"));
            ShopGUIC* shop = Screen<ShopGUIC>("ShopGUIC");
            ASSERT_NE(shop, nullptr);
            for (auto& cell : shop->listHat->spawnedItems)
                if (cell && cell->id() == item.ID) TapInList(cell->buyButton->gameObject());
            ASSERT_NO_FATAL_FAILURE(Tap(*shop, "Panel/Close"));
        } else if (SkinItemC* row = Row(item)) {
            TapInList(row->rewardButton->button->gameObject());
        }
        ASSERT_NO_FATAL_FAILURE(Tap(*Screen<SkinGUIC>("SkinGUIC"), "Panel/Close"));
        Frames(30);
    }
    static void OpenSkinScreen() {
        auto* play = GUIController::Ins()->instantiatedGUIs["PlayGUIC"].Get();
        ASSERT_NE(play, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(*play, "ShopButton"));
        ASSERT_NE(Screen<SkinGUIC>("SkinGUIC"), nullptr);
    }
    static SkinItemC* Row(const ShopDataC& skin) {
        for (auto& row : Screen<SkinGUIC>("SkinGUIC")->list->UsingItems())
            if (row && row->HoldingData() == &skin) return row.Get();
        return nullptr;
    }
    // Between two lands, standing on the ground with no screen up: where a player stops to shop.
    static bool FreeToShop() {
        return Time::TimeScale() == 1 && Player()->IsGrounded() && !(Network() && Network()->Showing()) &&
               !IsOpen("GiftGUIC") && !IsOpen("NewLandGUIC") && !IsOpen("GoBackGUIC") && !IsOpen("RateGUI") &&
               !IsOpen("LoadWorldGUIC");
    }
};

} // namespace

TEST_F(NewPlayerRunTest, AFreshInstallClimbsTheCourseEarnsAFirstItemSoonAndOwnsTheShopWithRewardedAdverts) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    EXPECT_EQ(Data().Coin(), 0);

    // What the run shows: coins earned and spent, offers, adverts and purchases.
    int earned = 0, spent = 0, balance = Data().Coin();
    auto coinToken = DataManagerC::OnChangeCoin.Subscribe([&](int total) {
        (total > balance ? earned : spent) += std::abs(total - balance);
        balance = total;
    });
    std::vector<std::string> lines, boostersUsed, offers;
    std::string firstPurchase;
    bool skinBought = false;
    float firstPurchaseMinutes = 0;
    int rewardedShown = 0, interstitialsShown = 0;
    std::vector<float> interstitialTimes;
    bool completed = false;
    auto videoToken = API::Ads::AdManager::OnVideoShowed.Subscribe([&] { ++rewardedShown; });
    auto interToken = API::Ads::AdManager::OnInterShowed.Subscribe([&] {
        ++interstitialsShown;
        interstitialTimes.push_back(static_cast<float>(Time::UnscaledTimeAsDouble()));
    });
    auto oneToken = DataAnalytics::OnLogEvent.Subscribe([&](const std::string& name, const std::string&, const std::string& value) {
        if (name == "use_booster") boostersUsed.push_back(value);
    });
    auto manyToken = DataAnalytics::OnLogEventWithParameters.Subscribe(
        [&](const std::string& name, const DataAnalytics::Parameters& parameters) {
            if (name == "course_complete") completed = true;
            if (name != "unlock_land" || parameters.empty()) return;
            char line[160];
            std::snprintf(line, sizeof line, "%5.1f min  %-8s  coins %4d", Minutes(), parameters[0].second.c_str(), Data().Coin());
            lines.push_back(line);
        });
    std::string lastOffer;

    AutopilotC* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    pilot->takeOffers = true;
    for (int frame = 0; frame < 60 * 60 * 40 && !IsOpen("CompleteGameGUIC"); ++frame) {
        Frames(1);
        if (GiftGUIC* gift = Screen<GiftGUIC>("GiftGUIC"); gift && gift->id != lastOffer) offers.push_back(lastOffer = gift->id);
        if (!IsOpen("GiftGUIC")) lastOffer.clear();
        const std::vector<ShopDataC*> wanted = NotOwned();
        // At the summit the end of the course comes first.
        if (completed || wanted.empty() || wanted.front()->Price > Data().Coin() || !FreeToShop()) continue;
        pilot->SetEnabled(false);
        ShopDataC& item = *wanted.front();
        ASSERT_NO_FATAL_FAILURE(Buy(item));
        ASSERT_TRUE(item.IsOwned()) << item.ID << " for " << item.Price << " with " << Data().Coin() << " coins, "
                                    << NotOwned().size() << " not owned, at " << Minutes() << " min";
        char line[160];
        std::snprintf(line, sizeof line, "%5.1f min  bought %s for %d", Minutes(), item.ID.c_str(), item.Price);
        lines.push_back(line);
        skinBought |= !IsHat(item);
        if (firstPurchase.empty()) {
            firstPurchase = item.ID;
            firstPurchaseMinutes = Minutes();
        }
        pilot->SetEnabled(true);
    }
    const float climbMinutes = Minutes();
    const int climbEarned = earned;
    ASSERT_TRUE(completed) << "the course's end; the pilot: " << pilot->GiveUpReason();
    ASSERT_TRUE(IsOpen("CompleteGameGUIC"));
    Destroy(&pilot->gameObject());
    Frames(30); // the screen's show animation, which holds taps back
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<CompleteGameGUIC>("CompleteGameGUIC")->replayButton->gameObject()));
    for (int i = 0; i < 60 * 30 && !(Lands()->currentWorld == Data().Worlds()->Datas.front() && Player()->IsActivated()); ++i)
        Frames(1);
    ASSERT_EQ(Lands()->StandingLand()->ID, Data().Worlds()->FirstLand()->ID) << "played again from the very start";
    Frames(60);

    // Back at the start: what the coins still buy, then a rewarded advert for each skin left.
    for (ShopDataC* item : NotOwned()) {
        if (item->Price > Data().Coin()) continue;
        ASSERT_NO_FATAL_FAILURE(Buy(*item));
    }
    ASSERT_NO_FATAL_FAILURE(OpenSkinScreen());
    int advertsForSkins = 0;
    for (ShopDataC* skin : Data().ShopSkins()->Datas) {
        for (int attempt = 0; attempt < 20 && !skin->IsOwned(); ++attempt) {
            TapInList(Row(*skin)->rewardButton->button->gameObject());
            if (Network()->Showing()) {
                ++advertsForSkins;
                while (Network()->Showing()) Frames(1);
            }
            Frames(60 * 5); // no advert was there (it is loading): a player taps again a while later
        }
    }
    ASSERT_NO_FATAL_FAILURE(Tap(*Screen<SkinGUIC>("SkinGUIC"), "Panel/Close"));
    Frames(30);

    // Climbing again with every skin owned, the walking offers are boosters.
    pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    pilot->takeOffers = true;
    const size_t offersOfTheClimb = offers.size();
    for (int frame = 0; frame < 60 * 60 * 8 && boostersUsed.empty(); ++frame) {
        Frames(1);
        if (GiftGUIC* gift = Screen<GiftGUIC>("GiftGUIC"); gift && gift->id != lastOffer) offers.push_back(lastOffer = gift->id);
        if (!IsOpen("GiftGUIC")) lastOffer.clear();
    }

    std::cout << "The new player's run (play time, excluding pauses):\n";
    for (const std::string& line : lines) std::cout << "  " << line << "\n";
    std::cout << "  the climb: " << climbMinutes << " min, " << climbEarned << " coins earned, " << spent << " spent, "
              << Data().Coin() << " left\n";
    std::cout << "  first purchase: " << firstPurchase << " at " << firstPurchaseMinutes << " min\n";
    std::cout << "  offers during the climb: " << offersOfTheClimb << ", after it: " << offers.size() - offersOfTheClimb
              << ", boosters used: " << boostersUsed.size()
              << ", rewarded adverts watched: " << rewardedShown << " (" << advertsForSkins << " for skins at the top)"
              << ", interstitials: " << interstitialsShown << "\n";
    std::cout << "  offered:";
    for (const std::string& id : offers) std::cout << " " << id;
    std::cout << "\n  boosters used:";
    for (const std::string& id : boostersUsed) std::cout << " " << id;
    std::cout << "\n  not owned at the end:";
    for (ShopDataC* item : NotOwned()) std::cout << " " << item->ID;
    std::cout << "\n";

    EXPECT_FALSE(firstPurchase.empty());
    EXPECT_LE(firstPurchaseMinutes, 10.0f) << "a first skin or hat within ten minutes of play";
    EXPECT_EQ(earned - spent, Data().Coin()) << "every coin came from a reward and went on a purchase";
    int newLandRewards = 0;
    for (LandDataC* land : Data().Worlds()->GetAllLands())
        if (!land->DefaultUnlocked) newLandRewards += land->CoinReward;
    EXPECT_EQ(climbEarned, newLandRewards) << "the climb pays its new lands' rewards; coins picked up in a land pay nothing";
    EXPECT_TRUE(std::any_of(offers.begin(), offers.end(), [&](const std::string& id) {
        return std::find(boostersUsed.begin(), boostersUsed.end(), id) != boostersUsed.end();
    })) << "a booster offer appeared and was taken";
    EXPECT_GT(rewardedShown - advertsForSkins, 0) << "a rewarded advert granted an offer";
    EXPECT_TRUE(skinBought) << "a skin bought with the climb's coins";
    EXPECT_TRUE(NotOwned().empty()) << "every skin and hat, from one climb and rewarded adverts";
    for (size_t i = 1; i < interstitialTimes.size(); ++i)
        EXPECT_GE(interstitialTimes[i] - interstitialTimes[i - 1],
                  API::Ads::AdManager::Ins()->RemoteSettings.TimeBetweenShowFull - 0.1f);

    DataManagerC::OnChangeCoin.Unsubscribe(coinToken);
    API::Ads::AdManager::OnVideoShowed.Unsubscribe(videoToken);
    API::Ads::AdManager::OnInterShowed.Unsubscribe(interToken);
    DataAnalytics::OnLogEvent.Unsubscribe(oneToken);
    DataAnalytics::OnLogEventWithParameters.Unsubscribe(manyToken);
}
