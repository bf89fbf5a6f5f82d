// The settings screen's ghost switch, saved as the player's ghosts setting: off, no ghost runs.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/audio/SettingToggle.h"

class GhostToggler : public KeloExtension::GUI::SettingToggle {
public:
    bool StartState() const override;
    void OnToggle(bool value) override;
};
ENGINE_SERIALIZABLE(GhostToggler);
