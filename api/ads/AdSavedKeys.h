// The preference-store keys the ad manager owns: what it keeps across runs (AdSavedSettings) and
// its last remote advert settings, cached as JSON.
#pragma once

namespace API::Ads::AdSavedKeys {

inline constexpr const char* IsSkippedAOA = "IsSkippedAOA";
inline constexpr const char* NumInterShowed = "NumInterShowed";
inline constexpr const char* NumRewardShowed = "NumRewardShowed";
inline constexpr const char* LastTimeRefocusShow = "LastTimeRefocusShow";
inline constexpr const char* Settings = "Settings";

} // namespace API::Ads::AdSavedKeys
