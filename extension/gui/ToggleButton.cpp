/*
 * A click flips isActive, tells the button's own listener, then the shared one, and redraws the
 * configured images and titles. SetUp goes straight to the redraw.
 */
#include "extension/gui/ToggleButton.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"

namespace KeloExtension::GUI {
namespace {
// The comma expression yields true once the hook is registered, which lets a namespace-scope
// constant do it during static initialisation.
const bool resetCallback = (engine::AddResetHook([] { ToggleButton::OnToggleCallback = nullptr; }), true);
}

void ToggleButton::Start() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ToggleButton> self(this);
    button->onClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void ToggleButton::SetUp(bool active) {
    isActive = active;
    Redraw();
}

void ToggleButton::OnClick() {
    isActive = !isActive;
    if (OnToggle) OnToggle(isActive);
    if (OnToggleCallback) OnToggleCallback(gameObject().Name(), isActive);
    // Redrawn after the listeners, so that the look still matches if one of them changes the
    // state.
    Redraw();
}

void ToggleButton::Redraw() {
    for (ToggleConfigs& c : configs) {
        if (c.MainImage) {
            c.MainImage->sprite = isActive ? c.ActiveSprite : c.DisableSprite;
            if (c.SetNativeSize) c.MainImage->SetNativeSize();
        }
        if (c.HasTitle && c.TitleText) c.TitleText->SetText(isActive ? c.ActiveTitle : c.DisableTitle);
    }
}

} // namespace KeloExtension::GUI
