/*
 * Opens the screen named by guiName when the engine button on the same object is clicked; an empty
 * name makes the click do nothing.
 */
#include "game/screens/OpenGUIButtonC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "extension/gui/GUIController.h"

void OpenGUIButtonC::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<OpenGUIButtonC> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
}

void OpenGUIButtonC::OnClick() {
    if (!guiName.empty()) KeloExtension::GUI::GUIController::Ins()->Open(guiName);
}
