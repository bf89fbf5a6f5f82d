/*
 * Guards the names under which progress is saved, so that the shared key table and the code that
 * writes the values cannot drift apart. Constants are compared as text, and player data is written
 * through its setters and read back through the table's keys. The engine is reset at both ends
 * because the test has no fixture to do it.
 */
#include "game/data/SavedKeys.h"

#include "engine/core/EngineReset.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PlayerDatas.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/SaveKeysC.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

TEST(SavedKeysTest, TheKeyTableMatchesWhatTheOwnersWrite) {
    engine::ResetEngine();
    EXPECT_STREQ(SaveKeysC::COIN, SavedKeys::Coin);
    EXPECT_STREQ(SaveKeysC::FOV_SETING, SavedKeys::FovSetting);
    EXPECT_STREQ(SaveKeysC::SENSITIVE_SETING, SavedKeys::SensitiveSetting);
    EXPECT_STREQ(SaveKeysC::STANDING_LAND_ID, SavedKeys::StandingLandId);
    EXPECT_STREQ(SaveKeysC::SELECTED_WORLD_ID, SavedKeys::SelectedWorldId);
    EXPECT_STREQ(SaveKeysC::LAND_UNLOCK_COUNT, SavedKeys::LandUnlockCount);
    // Compared with a literal, which pins the saved name itself.
    EXPECT_STREQ(SaveKeysC::STAGE_INDEX, "stage_index");

    using KeloExtension::PlayerDatas;
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(2);
    PlayerDatas::SetDayLogin(4);
    PlayerDatas::SetLastTimeLogin(engine::DateTime::FromDate(2024, 1, 1));
    // The fallback of -1 tells a missing key from a stored 0; with a fallback of 0, a wrong key
    // would pass unnoticed.
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::CanVibrate, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::IsRatedApp, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::RateCount, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::DayLogin, -1), 4);
    EXPECT_EQ(KeloExtension::PreferenceStoreExtension::GetDateTime(SavedKeys::LastTimeLogin, {}),
              engine::DateTime::FromDate(2024, 1, 1));
    engine::ResetEngine();
}
