/*
 * Pointer events only set a pressed flag; `LateUpdate` eases the scale towards the size that flag
 * selects. A release halfway through the shrink therefore turns the motion round from the current
 * size. Presses and clicks have no effect here while the button is not interactable.
 */
#include "extension/gui/ButtonScale.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "extension/audio/AudioManager.h"

namespace KeloExtension::GUI {
namespace {
const bool resetCallback = (engine::AddResetHook([] { ButtonScale::OnClickButtonCallback = nullptr; }), true);
}

void ButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    if (OnPointerDownCallback) OnPointerDownCallback();
    isPressed = true;
}

void ButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    isPressed = false;
}

// Drops the press, so a button disabled while held does not come back shrunk.
void ButtonScale::OnDisable() {
    engine::Button::OnDisable();
    isPressed = false;
}

void ButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    engine::Button::OnPointerClick(eventData);
    if (OnClickButtonCallback) OnClickButtonCallback(gameObject().Name());
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlayButtonClickSFX();
}

void ButtonScale::LateUpdate() {
    engine::Transform* scaled = &transform();
    if (transition == engine::Transition::ColorTint && targetGraphic) scaled = &targetGraphic->transform();
    // With the default values a press moves the scale from 1 to 0.95, then 0.925, nearing 0.9.
    const float aim = (isPressed ? zoomInScale : 1.0f) * restScale;
    engine::Vector3 current = scaled->LocalScale();
    scaled->SetLocalScale(current + (engine::Vector3(aim) - current) * engine::math::Clamp01(zoomSpeed));
}

} // namespace KeloExtension::GUI
