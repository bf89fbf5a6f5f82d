// The always-present manager of the in-house library: counts pause requests so that overlapping
// pausing screens restore the game's time scale only when the last one lets go, and hosts
// routines for components that may be inactive.
#pragma once

#include "extension/AutoInstantiateSingletonKelo.h"

#include <cstdint>

namespace KeloExtension {

class KeloEManager : public AutoInstantiateSingletonKelo<KeloEManager> {
public:
    // Time scale 0, one more request outstanding.
    void Pause();
    // One request fewer; at 0 or below the time scale goes back to 1. Not clamped, so an extra
    // call leaves the count negative.
    void UnPause();

    // Outstanding pause requests; pausing screens share it.
    int32_t numPaused = 0;
    bool isShowingClickTutorial = false;
};

} // namespace KeloExtension
