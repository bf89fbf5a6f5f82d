#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/flow/BoosterManagerC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/screens/GiftGUIC.h"

using namespace engine;

namespace {

class BoosterManagerTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70);
    }
    static BoosterManagerC& Boosters() { return *BoosterManagerC::Ins(); }
    // The controller's map can also hold a screen that is not showing, so a found entry counts
    // only while it is open.
    static GiftGUIC* Gift() {
        auto& guis = KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs;
        auto it = guis.find("GiftGUIC");
        return it == guis.end() || !IsOpen("GiftGUIC") ? nullptr : dynamic_cast<GiftGUIC*>(it->second.Get());
    }
    static void Walk(int frames) {
        Input::InjectKey(Key::W, true);
        Run(frames);
        Input::InjectKey(Key::W, false);
        Step();
    }
    // Drops the player from high above the first land until the offer screen opens (or it lands).
    static GiftGUIC* FallUntilOffered() {
        Player()->SetPosition(Lands()->firstLand()->PlayerStartPosition().Position() + Vector3(0, 200, 0),
                              Quaternion(1, 0, 0, 0));
        // Tries for at most 360 steps, six seconds at 60 a second; if no offer opens, the null is
        // returned for the caller's assert to catch.
        for (int i = 0; i < 60 * 6 && !Gift(); ++i) Step();
        GiftGUIC* gift = Gift();
        Run(60 * 6); // paused while the offer is open: the fall goes on after it
        return gift;
    }
};

} // namespace

// A booster lasts its time of play: a pause in the middle stretches it by the pause.
TEST_F(BoosterManagerTest, APauseStretchesABoosterByItsLength) {
    BoosterC* booster = Boosters().boosters.at(1);
    ASSERT_GT(booster->TimeUse, 5);
    std::vector<bool> states;
    auto token = BoosterManagerC::OnUpdateBoosterState.Subscribe([&](BoosterC* b, bool on) {
        if (b == booster) states.push_back(on);
    });
    // The unscaled clock keeps counting while the time scale is 0, so it includes the pause.
    const double wallStart = Time::UnscaledTimeAsDouble();
    Boosters().UseBooster(booster);
    Step();
    EXPECT_TRUE(Player()->DoubleJumpOn() || Player()->HighJumpOn());
    Run(60 * 2);
    Time::SetTimeScale(0);
    Run(60 * 5);
    Time::SetTimeScale(1);
    while (Boosters().usingBoosterIDs.contains(booster->ID)) Step();
    const double wall = Time::UnscaledTimeAsDouble() - wallStart;
    // With a TimeUse of 10, say, 2 s run before the pause and 8 s after it, so the wall time is 10
    // + 5 = 15 s; the tolerance is three frames.
    EXPECT_NEAR(wall, booster->TimeUse + 5.0, 0.05);
    EXPECT_FALSE(Player()->DoubleJumpOn() || Player()->HighJumpOn());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    BoosterManagerC::OnUpdateBoosterState.Unsubscribe(token);
}

TEST_F(BoosterManagerTest, WalkingOffersNeverOfferABoosterInUse) {
    Worlds().FirstLandSorted()->SetIsUnlocked(true); // offers start once the course's first land is reached
    BoosterC* inUse = Boosters().boosters.at(0);
    Boosters().UseBooster(inUse);
    Boosters().caller.SetNextTime(Time::ScaledTime()); // the next step opens the gate
    Walk(5);
    GiftGUIC* gift = Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, Boosters().boosters.at(1)->ID);
    gift->OnClickGet();
    Step();
    EXPECT_TRUE(Boosters().usingBoosterIDs.contains(Boosters().boosters.at(1)->ID)) << "the offer was taken";
    Run(20); // the offer's hide animation
    ASSERT_EQ(Gift(), nullptr);

    for (ShopDataC* skin : DataManagerC::Ins()->ShopSkins()->Datas) skin->SetIsOwned(true);
    Boosters().caller.SetNextTime(Time::ScaledTime());
    Walk(5);
    EXPECT_EQ(Gift(), nullptr) << "every booster is in use and there is no skin to own";
}

// Each declined flying-vehicle offer adds the increase to the wait; an accepted one resets it.
TEST_F(BoosterManagerTest, DeclinedVehicleOffersWaitLongerAndAnAcceptedOneResetsTheWait) {
    VehicleDataC jetpack;
    jetpack.ID = "jetpack";
    jetpack.IsFly = true;
    // The list points at the local record, so it is emptied at the end of the test; as the only
    // entry, the jetpack is the one vehicle to offer.
    Boosters().flyVehicles = {&jetpack};
    const float base = Boosters().fallHelpCaller.timeDelay;
    ASSERT_GT(base, 0.0f);
    Boosters().fallHelpCaller.SetNextTime(Time::ScaledTime());

    for (int declined = 1; declined <= 2; ++declined) {
        GiftGUIC* gift = FallUntilOffered();
        ASSERT_NE(gift, nullptr) << "offer " << declined;
        EXPECT_EQ(gift->id, "jetpack");
        gift->OnClickClose();
        Step();
        // The decline has just lengthened the wait, so the gate is opened by hand for the next
        // fall.
        Boosters().fallHelpCaller.SetNextTime(Time::ScaledTime());
    }
    EXPECT_EQ(Boosters().timeShowFly, 2);
    EXPECT_FLOAT_EQ(Boosters().fallHelpCaller.timeDelay, base * 3); // 30 + 30 x 2 = 90 with the defaults

    GiftGUIC* gift = FallUntilOffered();
    ASSERT_NE(gift, nullptr);
    gift->OnClickGet();
    Step();
    EXPECT_EQ(Boosters().timeShowFly, 0);
    EXPECT_FLOAT_EQ(Boosters().fallHelpCaller.timeDelay, base);
    Boosters().flyVehicles.clear();
}
