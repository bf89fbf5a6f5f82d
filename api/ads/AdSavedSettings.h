// What the ad manager keeps across runs in the preference store.
#pragma once

#include "engine/services/DateTime.h"

namespace API::Ads {

class AdSavedSettings {
public:
    static bool IsSkippedAOA();
    static void SetIsSkippedAOA(bool value);
    // Count up to 3 and stay there.
    static int NumInterShowed();
    static void SetNumInterShowed(int value);
    static int NumRewardShowed();
    static void SetNumRewardShowed(int value);
    // Missing: one day before now.
    static engine::DateTime LastTimeRefocusShow();
    static void SetLastTimeRefocusShow(const engine::DateTime& value);
};

} // namespace API::Ads
