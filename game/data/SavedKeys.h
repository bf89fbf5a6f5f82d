// Every key the game keeps in the preference store, with its kind and its default when missing.
// A "prefix" key is followed directly by the named identifier, without a separator. Booleans are
// stored as the integers 1/0, date-times as the JSON of `JsonDateTime` (except the refill
// count-down start, kept as ISO 8601 text), records as JSON. This is the one table of key texts:
// `SaveKeysC` names the data manager's keys after it, and the keys the ad manager and remote
// configuration own are defined in api/, beside their owners, and listed here.
#pragma once

#include "api/ads/AdSavedKeys.h"
#include "api/remoteconfig/RemoteSavedKeys.h"

namespace SavedKeys {

// Data manager: coins (int, 0), camera settings (float, 0.5 each), the standing land (string,
// the first land of the world catalogue), new-land screens set up (int, 0).
inline constexpr const char* Coin = "coin";
inline constexpr const char* FovSetting = "fov_seting";
inline constexpr const char* SensitiveSetting = "sensitive_seting";
inline constexpr const char* StandingLandId = "standing_land_id";
inline constexpr const char* LandUnlockCount = "land_unlock_count";
// The world chosen at a world-selection gate (string, empty).
inline constexpr const char* SelectedWorldId = "selected_world_id";
// Prefix + record ID: unlocked / owned (bool, the record's DefaultUnlocked / DefaultOwned).
inline constexpr const char* FeatureUnlockedPrefix = "FEATURE_UNLOCKED_";
inline constexpr const char* FeatureOwnedPrefix = "FEATURE_OWNED_";
// Prefix + shop list ID: the item in use (string, the ID of the list's first item).
inline constexpr const char* UsingItemPrefix = "using_item_";
// Prefix + inventory ID: quantity held (int, the inventory's defaultQuantity).
inline constexpr const char* InventoryQuantitiesPrefix = "INVENTORY_QUANTITIES";
// Prefix + inventory ID: refill count-down start (ISO 8601 text, the current time).
inline constexpr const char* TimeStartCountDownPrefix = "TIME_START_COUNT_DOWN_KEY";
// Player data: vibration (bool, true), frame rate (int, 60; or 30), rated (bool, false), rating
// routine runs (int, 0), last start (date-time, 0001-01-01 00:00), distinct login days (int, 0).
inline constexpr const char* CanVibrate = "can_vibrate";
inline constexpr const char* FrameRate = "frame_rate";
inline constexpr const char* IsRatedApp = "is_rated_app";
inline constexpr const char* RateCount = "rate_count";
inline constexpr const char* LastTimeLogin = "last_time_login";
inline constexpr const char* DayLogin = "day_login";
// Adverts: app-open ad skipped once (bool, false), interstitials and rewarded ads shown (int, 0),
// last ad on returning to the app (date-time, now minus one day), last remote ad settings
// (record, the settings set in the editor). The ad manager owns them.
inline constexpr const char* IsSkippedAOA = API::Ads::AdSavedKeys::IsSkippedAOA;
inline constexpr const char* NumInterShowed = API::Ads::AdSavedKeys::NumInterShowed;
inline constexpr const char* NumRewardShowed = API::Ads::AdSavedKeys::NumRewardShowed;
inline constexpr const char* LastTimeRefocusShow = API::Ads::AdSavedKeys::LastTimeRefocusShow;
inline constexpr const char* AdSettings = API::Ads::AdSavedKeys::Settings;
// Remote key + suffix: cached remote values (string empty; float, int, bool: the built-in default).
// The remote configuration manager owns them.
inline constexpr const char* RemoteStringSuffix = API::RemoteConfig::RemoteSavedKeys::StringSuffix;
inline constexpr const char* RemoteFloatSuffix = API::RemoteConfig::RemoteSavedKeys::FloatSuffix;
inline constexpr const char* RemoteIntSuffix = API::RemoteConfig::RemoteSavedKeys::IntSuffix;
inline constexpr const char* RemoteBoolSuffix = API::RemoteConfig::RemoteSavedKeys::BoolSuffix;
// Prefix + audio channel name: switched on (bool, true), volume (float, the channel's default).
inline constexpr const char* AudioOnPrefix = "is_audio_on_";
inline constexpr const char* AudioVolumePrefix = "audio_volumn_";
// Player options: the shown language (string, empty: the device's), the left-handed layout (bool,
// false), the size of the play controls (int, 1: 0 small, 1 medium, 2 large), reduced motion
// (bool, false) and larger text (bool, false).
inline constexpr const char* Language = "language";
inline constexpr const char* LeftHanded = "left_handed";
inline constexpr const char* ControlSize = "control_size";
inline constexpr const char* ReducedMotion = "reduced_motion";
inline constexpr const char* LargerText = "larger_text";
// The tutorial hint has been closed (bool, false); the key can be changed in the editor.
inline constexpr const char* ShowTutorial = "ShowTutorial";

// Racing one's own best. Prefix + land or world ID: the best time (float seconds, none) and the
// date it was set (date-time, none); the whole course's under the plain keys.
inline constexpr const char* BestLandTimePrefix = "best_land_time_";
inline constexpr const char* BestLandDatePrefix = "best_land_date_";
inline constexpr const char* BestWorldTimePrefix = "best_world_time_";
inline constexpr const char* BestWorldDatePrefix = "best_world_date_";
inline constexpr const char* BestCourseTime = "best_course_time";
inline constexpr const char* BestCourseDate = "best_course_date";
// Prefix + land ID: the ghost of the best climb and a ghost imported from a file (string: the
// packed ghost as base64, none).
inline constexpr const char* GhostBestPrefix = "ghost_best_";
inline constexpr const char* GhostImportedPrefix = "ghost_imported_";
// Ghosts are shown (bool, true).
inline constexpr const char* GhostsOn = "ghosts_on";
// The world climb and the course climb under way, kept across runs: the world's ID (string,
// empty), seconds so far (float, none) and the index of the next land to reach (int, none).
inline constexpr const char* RaceWorldId = "race_world_id";
inline constexpr const char* RaceWorldTime = "race_world_time";
inline constexpr const char* RaceWorldNext = "race_world_next";
inline constexpr const char* RaceCourseTime = "race_course_time";
inline constexpr const char* RaceCourseNext = "race_course_next";

} // namespace SavedKeys
