/*
 * Connects the button on the same object to the hooks of the derived class; the callback tests its
 * reference before calling them.
 */
#include "extension/audio/SettingToggle.h"

#include "engine/core/GameObject.h"

namespace KeloExtension::GUI {

void SettingToggle::Awake() {
    toggle = GetComponent<ToggleButton>();
    if (!toggle) return;
    engine::Ref<SettingToggle> self(this);
    toggle->OnToggle = [self](bool value) {
        if (self) self->OnToggle(value);
    };
}

void SettingToggle::OnEnable() {
    if (toggle) toggle->SetUp(StartState());
}

} // namespace KeloExtension::GUI
