/*
 * Routes pointer clicks through `Press`, which checks interactability itself, so direct calls are
 * gated too.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Press();
    OnAnyPointerClick.Invoke(*this);
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
