// Binds the toggle button on the same object to a saved switch: the button shows the switch each
// time the component is enabled, and a click hands the new state to `OnToggle`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "extension/gui/ToggleButton.h"

namespace KeloExtension::GUI {

class SettingToggle : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

    engine::Ref<ToggleButton> toggle;
};

} // namespace KeloExtension::GUI
