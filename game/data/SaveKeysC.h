// The data manager's saved-value keys under their own constant names; the texts are those of the
// table of every saved key (SavedKeys.h).
#pragma once

#include "game/data/SavedKeys.h"

struct SaveKeysC {
    static constexpr const char* STAGE_INDEX = "stage_index"; // never used as a key
    static constexpr const char* FOV_SETING = SavedKeys::FovSetting;
    static constexpr const char* SENSITIVE_SETING = SavedKeys::SensitiveSetting;
    static constexpr const char* COIN = SavedKeys::Coin;
    static constexpr const char* STANDING_LAND_ID = SavedKeys::StandingLandId;
    static constexpr const char* SELECTED_WORLD_ID = SavedKeys::SelectedWorldId;
    static constexpr const char* LAND_UNLOCK_COUNT = SavedKeys::LandUnlockCount;
};
