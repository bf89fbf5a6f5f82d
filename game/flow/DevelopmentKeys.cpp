/*
 * Answers true in every debug build; a release build needs the command-line flag or the ad
 * manager's cheat mode.
 */
#include "game/flow/DevelopmentKeys.h"

#include "api/ads/AdManager.h"
#include "engine/core/EngineReset.h"

namespace {

bool& Allowed() {
    static bool allowed = false;
    return allowed;
}
// Without this hook the static flag would survive an engine reset.
const bool resetRegistered = (engine::AddResetHook([] { Allowed() = false; }), true);

} // namespace

bool DevelopmentKeys::Enabled() {
    (void)resetRegistered;
#ifndef NDEBUG
    return true;
#else
    if (Allowed()) return true;
    const API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    return ads && ads->IsCheating;
#endif
}

void DevelopmentKeys::SetAllowed(bool allowed) { Allowed() = allowed; }
