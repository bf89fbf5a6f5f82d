/*
 * Picks the next opening time: at clock 10 with delays 2 to 5, between 12 and 15.
 */
#include "extension/RandomDelayCaller.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace KeloExtension {

void RandomDelayCaller::ResetNextTime() {
    nextTime = engine::Time::ScaledTime() + engine::Random::Range(timeDelayMin, timeDelayMax);
}

} // namespace KeloExtension
