#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectOf(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    isInteractable = value;
    if (!value) pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return isInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Clears without asking IsInteractable, so a control blocked during a press does not stay
    // pressed.
    pressed = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        g->SetTint(Color::White());
        return;
    }
    // Its own state only: a group that holds input back for a moment (a screen while it
    // animates) must not grey the controls, nor leave them grey once it lets input through.
    g->SetTint(!isInteractable ? colors.disabledColor : pressed ? colors.pressedColor : colors.normalColor);
}

} // namespace engine
