/*
 * Ties the table of preference keys to the code that writes them: each value is set through its
 * owner and read back through the table's key. A key renamed on one side only makes the read
 * return its fallback and the test fail.
 */
#include "game/data/SavedKeys.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PlayerDatas.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/SaveKeysC.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

TEST(SavedKeysTest, TheKeyTableMatchesWhatTheOwnersWrite) {
    // This test has no fixture, so it resets the engine itself, here and at the end.
    engine::ResetEngine();
    EXPECT_STREQ(SaveKeysC::STAGE_INDEX, "stage_index");

    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
    data->SetCoin(12);
    data->SetFOVSeting(0.25f);
    data->SetSensitiveSeting(0.75f);
    data->SetStandingLandID("Park2");
    data->SetLandUnlockCount(3);
    ListWorldDataC worlds;
    worlds.SetSelectedWorldID("City");
    // The fallback of -1 differs from every number stored here, so an absent key cannot pass for a
    // match.
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::Coin, -1), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat(SavedKeys::FovSetting, -1), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat(SavedKeys::SensitiveSetting, -1), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::StandingLandId), "Park2");
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::LandUnlockCount, -1), 3);
    EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::SelectedWorldId), "City");

    using KeloExtension::PlayerDatas;
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(2);
    PlayerDatas::SetDayLogin(4);
    PlayerDatas::SetLastTimeLogin(engine::DateTime::FromDate(2024, 1, 1));
    // Booleans are saved as 0 and 1. With a fallback of 0, a key that was never written would look
    // like false.
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::CanVibrate, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::IsRatedApp, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::RateCount, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::DayLogin, -1), 4);
    EXPECT_EQ(KeloExtension::PreferenceStoreExtension::GetDateTime(SavedKeys::LastTimeLogin, {}),
              engine::DateTime::FromDate(2024, 1, 1));
    engine::ResetEngine();
}
