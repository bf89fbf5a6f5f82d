/*
 * Keeps each setting in the preference store under a fixed key, with no copy in memory, so every
 * getter reads the store again.
 */
#include "extension/PlayerDatas.h"

#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"

namespace KeloExtension {

using engine::PlayerPrefs;
using Prefs = PreferenceStoreExtension;

bool PlayerDatas::CanVibrate() { return Prefs::GetBool("can_vibrate", true); }

void PlayerDatas::SetCanVibrate(bool value) {
    // Stored before the event is raised, so a listener that calls `CanVibrate` already sees the
    // new value.
    Prefs::SetBool("can_vibrate", value);
    OnChangeVibrateSettingCallback.Invoke(CanVibrate());
}

int PlayerDatas::FrameRate() {
    return PlayerPrefs::GetInt("frame_rate", SmoothFrameRate) == SavingFrameRate ? SavingFrameRate : SmoothFrameRate;
}
void PlayerDatas::SetFrameRate(int value) {
    // Normalised on writing as well as on reading: 120 is stored as 60, and 30 stays 30.
    PlayerPrefs::SetInt("frame_rate", value == SavingFrameRate ? SavingFrameRate : SmoothFrameRate);
}

bool PlayerDatas::IsRatedApp() { return Prefs::GetBool("is_rated_app", false); }
void PlayerDatas::SetIsRatedApp(bool value) { Prefs::SetBool("is_rated_app", value); }
int PlayerDatas::RateCount() { return PlayerPrefs::GetInt("rate_count", 0); }
void PlayerDatas::SetRateCount(int value) { PlayerPrefs::SetInt("rate_count", value); }
// Text that does not decode also gives this default, so callers cannot tell it from a first start.
engine::DateTime PlayerDatas::LastTimeLogin() { return Prefs::GetDateTime("last_time_login", engine::DateTime()); }
void PlayerDatas::SetLastTimeLogin(const engine::DateTime& value) { Prefs::SetDateTime("last_time_login", value); }
int PlayerDatas::DayLogin() { return PlayerPrefs::GetInt("day_login", 0); }
void PlayerDatas::SetDayLogin(int value) { PlayerPrefs::SetInt("day_login", value); }

} // namespace KeloExtension
