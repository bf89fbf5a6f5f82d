/*
 * Owns the one installed analytics service. `Current` fills an empty slot with the event file back
 * end, and an engine reset empties it again.
 */
#include "engine/services/Analytics.h"

#include "engine/core/EngineReset.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/EventFileAnalytics.h"

namespace engine {
namespace {

std::unique_ptr<Analytics>& Slot() {
    static std::unique_ptr<Analytics> service;
    return service;
}
const bool resetRegistered = (AddResetHook([] { Slot().reset(); }), true);

} // namespace

Analytics::~Analytics() = default;

Analytics& Analytics::Current() {
    (void)resetRegistered;
    if (!Slot()) Slot() = std::make_unique<EventFileAnalytics>(AppPaths::DataDir() + "/" + EventFileAnalytics::FileName);
    return *Slot();
}

// Destroys the service it replaces; after a null one the next `Current` makes the default.
void Analytics::Install(std::unique_ptr<Analytics> service) { Slot() = std::move(service); }

} // namespace engine
