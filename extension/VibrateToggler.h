// The settings screen's vibration switch, saved as the player's vibrate setting.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/audio/SettingToggle.h"

namespace KeloExtension::GUI {

class VibrateToggler : public SettingToggle {
public:
    bool StartState() const override;
    void OnToggle(bool value) override;
};
ENGINE_SERIALIZABLE(VibrateToggler);

} // namespace KeloExtension::GUI
