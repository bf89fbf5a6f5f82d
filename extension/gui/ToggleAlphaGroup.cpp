/*
 * Start takes the canvas group from its own object and Update changes only its alpha, so the
 * object stays active and can still hear the key that shows it again.
 */
#include "extension/gui/ToggleAlphaGroup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void ToggleAlphaGroup::Start() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void ToggleAlphaGroup::Update() {
    if (!canvasGroup || !engine::Input::GetKey(engine::Key::U)) return;
    if (engine::Input::GetKeyDown(engine::Key::Alpha1)) canvasGroup->alpha = 0;
    if (engine::Input::GetKeyDown(engine::Key::Alpha2)) canvasGroup->alpha = 1;
}
