// Key texts of the data manager's saved values.
#pragma once

// Gathers the key texts under which values are saved; ListWorldDataC uses SELECTED_WORLD_ID. The
// spelling is part of the key, so changing a text loses touch with values already saved.
struct SaveKeysC {
    static constexpr const char* STAGE_INDEX = "stage_index";
    static constexpr const char* FOV_SETING = "fov_seting";
    static constexpr const char* SENSITIVE_SETING = "sensitive_seting";
    static constexpr const char* COIN = "coin";
    static constexpr const char* STANDING_LAND_ID = "standing_land_id";
    static constexpr const char* SELECTED_WORLD_ID = "selected_world_id";
    static constexpr const char* LAND_UNLOCK_COUNT = "land_unlock_count";
};
