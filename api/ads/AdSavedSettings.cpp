/*
 * Reads and writes the few advert values that outlive a run, each under its own key from
 * AdSavedKeys. Nothing is held in memory here, so each getter asks the store again, and a missing
 * value reads as false or 0.
 */
#include "api/ads/AdSavedSettings.h"

#include "api/ads/AdSavedKeys.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"

namespace API::Ads {

using KeloExtension::PreferenceStoreExtension;

bool AdSavedSettings::IsSkippedAOA() { return PreferenceStoreExtension::GetBool(AdSavedKeys::IsSkippedAOA, false); }
void AdSavedSettings::SetIsSkippedAOA(bool value) { PreferenceStoreExtension::SetBool(AdSavedKeys::IsSkippedAOA, value); }
int AdSavedSettings::NumInterShowed() { return engine::PlayerPrefs::GetInt(AdSavedKeys::NumInterShowed, 0); }
void AdSavedSettings::SetNumInterShowed(int value) { engine::PlayerPrefs::SetInt(AdSavedKeys::NumInterShowed, value); }
int AdSavedSettings::NumRewardShowed() { return engine::PlayerPrefs::GetInt(AdSavedKeys::NumRewardShowed, 0); }
void AdSavedSettings::SetNumRewardShowed(int value) { engine::PlayerPrefs::SetInt(AdSavedKeys::NumRewardShowed, value); }

// The default is computed on each call, so on a fresh install the last show seems a day old and a
// refocus limit of 5 seconds has already passed.
engine::DateTime AdSavedSettings::LastTimeRefocusShow() {
    const engine::DateTime now = engine::DateTime::Now();
    return PreferenceStoreExtension::GetDateTime(AdSavedKeys::LastTimeRefocusShow,
                                                 engine::DateTime(now.TicksCount() - engine::DateTime::TicksPerDay, now.Kind()));
}
void AdSavedSettings::SetLastTimeRefocusShow(const engine::DateTime& value) {
    PreferenceStoreExtension::SetDateTime(AdSavedKeys::LastTimeRefocusShow, value);
}

} // namespace API::Ads
