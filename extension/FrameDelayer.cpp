/*
 * Cycles `count` from 0 to `delayNumber`; with 2, every third call opens.
 */
#include "extension/FrameDelayer.h"

namespace KeloExtension {

bool FrameDelayer::Check() {
    const int seen = count;
    if (count < delayNumber) ++count;
    else count = 0;
    return seen >= delayNumber;
}

} // namespace KeloExtension
