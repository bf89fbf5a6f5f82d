/*
 * Checks the manager's saved values without waiting for its catalogues: wallet, camera settings,
 * standing land and unlock count. The setters are followed by reads through the manager and
 * through the raw preferences, so both the value and its key are covered. Coin events go into one
 * shared list, which lets a test check their order as well as their content. Later tests add the
 * development keys, a restart on a stored file and the loading time.
 */
#include "game/data/DataManagerC.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/flow/DevelopmentKeys.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

namespace {

class DataManagerCTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
        // Both events append to the same list, so the order between a new total and a coin gain
        // can be compared.
        DataManagerC::OnChangeCoin.Subscribe([this](int coin) { events.push_back("coin " + std::to_string(coin)); });
        DataManagerC::OnGetCoin.Subscribe([this](int n) { events.push_back("got " + std::to_string(n)); });
    }
    DataManagerC* manager = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(DataManagerCTest, AFreshInstallStartsWithTheDefaults) {
    EXPECT_EQ(DataManagerC::Ins(), manager);
    EXPECT_EQ(manager->Coin(), 0);
    EXPECT_EQ(manager->FOVSeting(), 0.5f);
    EXPECT_EQ(manager->SensitiveSeting(), 0.5f);
    EXPECT_EQ(manager->LandUnlockCount(), 0);
    // Reading a default must not write it back.
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
}

TEST_F(DataManagerCTest, EarningRaisesTheNewTotalBeforeTheCoinPictures) {
    manager->SetCoin(4);
    manager->GetCoin(1, 1);
    EXPECT_EQ(manager->Coin(), 5);
    // The total is announced first, so a listener to the second event already finds the new amount
    // in the wallet.
    EXPECT_EQ(events, (std::vector<std::string>{"coin 4", "coin 5", "got 1"}));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 5);
}

TEST_F(DataManagerCTest, SpendingNeverGoesBelowZero) {
    manager->SetCoin(30);
    // Drops the event from filling the wallet, leaving only what the spending raises.
    events.clear();
    // One coin too many: the whole spend is refused, with no partial payment and no event.
    EXPECT_FALSE(manager->SpendCoin(31));
    EXPECT_EQ(manager->Coin(), 30);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager->SpendCoin(30));
    EXPECT_EQ(manager->Coin(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"coin 0"});
    // Spending nothing succeeds even with an empty wallet.
    EXPECT_TRUE(manager->SpendCoin(0));
}

TEST_F(DataManagerCTest, CameraSettingsAreSavedAndAnnounced) {
    std::vector<float> fov, sensitivity;
    DataManagerC::OnChangeFOV.Subscribe([&](float v) { fov.push_back(v); });
    DataManagerC::OnChangeSensitive.Subscribe([&](float v) { sensitivity.push_back(v); });
    manager->SetFOVSeting(0.8f);
    manager->SetSensitiveSeting(0.1f);
    EXPECT_EQ(manager->FOVSeting(), 0.8f);
    EXPECT_EQ(manager->SensitiveSeting(), 0.1f);
    // Exactly one event per change, and neither setting triggers the other's.
    EXPECT_EQ(fov, std::vector<float>{0.8f});
    EXPECT_EQ(sensitivity, std::vector<float>{0.1f});
    EXPECT_EQ(PlayerPrefs::GetFloat("fov_seting"), 0.8f);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitive_seting"), 0.1f);
}

TEST_F(DataManagerCTest, StandingLandAndUnlockCountAreSaved) {
    manager->SetStandingLandID("land_07");
    manager->SetLandUnlockCount(3);
    EXPECT_EQ(manager->StandingLandID(), "land_07");
    EXPECT_EQ(PlayerPrefs::GetString("standing_land_id"), "land_07");
    EXPECT_EQ(manager->LandUnlockCount(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("land_unlock_count"), 3);
}

TEST_F(DataManagerCTest, DevelopmentKeysEarnAndEmptyTheWallet) {
    DevelopmentKeys::SetAllowed(true); // --cheats
    Step();
    engine::Input::InjectKey(engine::Key::G, true);
    Step();
    EXPECT_EQ(manager->Coin(), 10);
    // The wallet gains 10 while the second event carries 1, so that event's number is not the
    // amount earned.
    EXPECT_EQ(events, (std::vector<std::string>{"coin 10", "got 1"}));
    Step();  // held, not pressed again
    EXPECT_EQ(manager->Coin(), 10);
    // The key must go up first, or the next press would count as still held.
    engine::Input::InjectKey(engine::Key::G, false);
    Step();

    // Both chords in one frame: earn, then empty.
    engine::Input::InjectKey(engine::Key::G, true);
    engine::Input::InjectKey(engine::Key::R, true);
    Step();
    // The wallet held 10, so earning gives 20 and emptying gives 0. In the other order 10 would
    // remain.
    EXPECT_EQ(manager->Coin(), 0);
}

TEST_F(DataManagerCTest, TheWalletSurvivesARestartOfTheGame) {
    testsupport::TempDir dir;
    // Installed before anything is earned, so that the changes go to the store in this directory.
    PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dir.Path()));
    manager->GetCoin(25, 3);
    manager->SetFOVSeting(0.3f);
    Step();
    engine::ResetEngine();
    // Opens the same directory again, so the values below can only come from what the first store
    // kept.
    PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dir.Path()));
    auto* next = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
    EXPECT_EQ(next->Coin(), 25);
    EXPECT_EQ(next->FOVSeting(), 0.3f);
    // The directory object is destroyed when the test ends, so the engine is reset while the
    // folder still exists.
    engine::ResetEngine();
}

TEST_F(DataManagerCTest, LoadingFinishesAfterStart) {
    EXPECT_FALSE(manager->IsLoaded());
    // Six frames leave two to spare over the four that the catalogues take.
    Run(6);  // four catalogues, one frame each
    EXPECT_TRUE(manager->IsLoaded());
}
