/*
 * Ties a settings switch to the saved frame rate, which is the only state it reads or writes.
 */
#include "extension/FrameRateToggler.h"

#include "extension/GameExtensions.h"
#include "extension/PlayerDatas.h"

namespace KeloExtension::GUI {

bool FrameRateToggler::StartState() const { return PlayerDatas::FrameRate() == PlayerDatas::SmoothFrameRate; }

void FrameRateToggler::OnToggle(bool value) {
    // Saved first, because `SetMobileFPS` reads the rate back from `PlayerDatas`.
    PlayerDatas::SetFrameRate(value ? PlayerDatas::SmoothFrameRate : PlayerDatas::SavingFrameRate);
    GameExtensions::SetMobileFPS();
}

} // namespace KeloExtension::GUI
