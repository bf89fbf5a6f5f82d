/*
 * Counts overlapping pauses so that time runs again only with the last Lower: after two calls of
 * Raise, the first Lower leaves 1 and the game stays frozen.
 */
#include "extension/gui/SharedPauseCounter.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Time.h"

namespace KeloExtension::GUI {

struct SharedPauseCounterReset {
    SharedPauseCounterReset() {
        engine::AddResetHook([] { SharedPauseCounter::count = 0; });
    }
};
namespace {
// Its constructor registers the hook during static initialisation.
const SharedPauseCounterReset resetOnEngineReset;
}

void SharedPauseCounter::Raise() {
    engine::Time::SetTimeScale(0);
    ++count;
}

void SharedPauseCounter::Lower() {
    --count;
    if (count <= 0) engine::Time::SetTimeScale(1);
}

} // namespace KeloExtension::GUI
