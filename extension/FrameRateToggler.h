// The settings screen's frame-rate button: on at the screen's own rate (60), off at 30 to save
// battery and heat; saved as the player's frame rate and applied at once.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/audio/SettingToggle.h"

namespace KeloExtension::GUI {

class FrameRateToggler : public SettingToggle {
public:
    bool StartState() const override;
    void OnToggle(bool value) override;
};
ENGINE_SERIALIZABLE(FrameRateToggler);

} // namespace KeloExtension::GUI
