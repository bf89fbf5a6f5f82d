/*
 * Keeps the one current ad service in a slot that is filled with the local network on demand and
 * emptied by the engine reset.
 */
#include "engine/services/AdMediation.h"

#include "engine/core/EngineReset.h"
#include "engine/services/LocalAdNetwork.h"

namespace engine {
namespace {

std::unique_ptr<AdMediation>& Slot() {
    static std::unique_ptr<AdMediation> service;
    return service;
}
// The comma expression lets a constant's initialiser register the hook; its value is just true.
const bool resetRegistered = (AddResetHook([] { Slot().reset(); }), true);

} // namespace

AdMediation::~AdMediation() = default;

const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::Banner: return "BANNER";
    }
    return "";
}

AdMediation& AdMediation::Current() {
    (void)resetRegistered;
    if (!Slot()) Slot() = std::make_unique<LocalAdNetwork>();
    return *Slot();
}

// The service held before is destroyed here, so references obtained earlier from Current must not
// be used afterwards.
void AdMediation::Install(std::unique_ptr<AdMediation> service) { Slot() = std::move(service); }

AdMediation& AdMediation::ForSdkKey(const std::string& sdkKey) {
    if (sdkKey.empty() && Current().NeedsSdkKey()) Install(std::make_unique<LocalAdNetwork>());
    return Current();
}

} // namespace engine
