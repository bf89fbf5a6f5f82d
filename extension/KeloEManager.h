// The always-present manager of the in-house library: counts pause requests so that overlapping
// pausing screens restore the game's time scale only when the last one lets go, and hosts
// routines for components that may be inactive.
#pragma once

#include "engine/core/Object.h"
#include "extension/AutoInstantiateSingletonKelo.h"

#include <cstdint>

class ClickTutorial;

namespace engine {
class Button;
class Canvas;
} // namespace engine

namespace KeloExtension {

class KeloEManager : public AutoInstantiateSingletonKelo<KeloEManager> {
public:
    // Time scale 0, one more request outstanding.
    void Pause();
    // One request fewer; at 0 or below the time scale goes back to 1. Not clamped, so an extra
    // call leaves the count negative.
    void UnPause();

    // Freezes the game and lets only `button` be pressed until it is; one tutorial at a time (a
    // request while one shows is ignored).
    void ShowClickTutorial(engine::Canvas& canvas, engine::Button& button);
    // The click tutorial's template ("Prefabs/ClickTutorial"), loaded on first use.
    ClickTutorial* GetTutorialPrefab();

    // Outstanding pause requests; pausing screens share it.
    int32_t numPaused = 0;
    bool isShowingClickTutorial = false;
    engine::Ref<ClickTutorial> tutorialPrefab;
};

} // namespace KeloExtension
