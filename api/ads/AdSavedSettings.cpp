/*
 * Reads and writes the few advert values that outlive a run, with a default for each one not yet
 * stored. The counters go directly to PlayerPrefs, the flag and the date through
 * PreferenceStoreExtension. The limit of 3 on the counters is kept by AdManager's handlers, not by
 * the setters.
 */
#include "api/ads/AdSavedSettings.h"

#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/SavedKeys.h"

namespace API::Ads {

using KeloExtension::PreferenceStoreExtension;

bool AdSavedSettings::IsSkippedAOA() { return PreferenceStoreExtension::GetBool(SavedKeys::IsSkippedAOA, false); }
void AdSavedSettings::SetIsSkippedAOA(bool value) { PreferenceStoreExtension::SetBool(SavedKeys::IsSkippedAOA, value); }
int AdSavedSettings::NumInterShowed() { return engine::PlayerPrefs::GetInt(SavedKeys::NumInterShowed, 0); }
void AdSavedSettings::SetNumInterShowed(int value) { engine::PlayerPrefs::SetInt(SavedKeys::NumInterShowed, value); }
int AdSavedSettings::NumRewardShowed() { return engine::PlayerPrefs::GetInt(SavedKeys::NumRewardShowed, 0); }
void AdSavedSettings::SetNumRewardShowed(int value) { engine::PlayerPrefs::SetInt(SavedKeys::NumRewardShowed, value); }

engine::DateTime AdSavedSettings::LastTimeRefocusShow() {
    const engine::DateTime now = engine::DateTime::Now();
    // With nothing stored, about 86400 seconds seem to have passed, so the default interval of 5
    // does not block the first return.
    return PreferenceStoreExtension::GetDateTime(SavedKeys::LastTimeRefocusShow,
                                                 engine::DateTime(now.TicksCount() - engine::DateTime::TicksPerDay, now.Kind()));
}
void AdSavedSettings::SetLastTimeRefocusShow(const engine::DateTime& value) {
    PreferenceStoreExtension::SetDateTime(SavedKeys::LastTimeRefocusShow, value);
}

} // namespace API::Ads
