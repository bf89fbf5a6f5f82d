/*
 * Stops and restarts game time by counting requests: after two pauses, one `UnPause` leaves time
 * stopped.
 */
#include "extension/KeloEManager.h"

#include "engine/core/Time.h"

namespace KeloExtension {

void KeloEManager::Pause() {
    engine::Time::SetTimeScale(0);
    ++numPaused;
}

void KeloEManager::UnPause() {
    --numPaused;
    if (numPaused <= 0) engine::Time::SetTimeScale(1);
}

} // namespace KeloExtension
