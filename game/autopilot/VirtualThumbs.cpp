#include "game/autopilot/VirtualThumbs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/CustomDynamicJoystick.h"
#include "game/player/InputButtonC.h"
#include "game/player/UITouchPanelC.h"

#include <initializer_list>
#include <optional>

using engine::Vector2;

namespace {

Vector2 ScreenFraction(float x, float y) {
    return {x * static_cast<float>(engine::Screen::Width()), y * static_cast<float>(engine::Screen::Height())};
}

// Where a thumb puts itself down to reach a control of type T: the first of `spots` (screen
// fractions) where the control itself, not a button or panel over it, takes the touch.
template <class T>
std::optional<Vector2> SpotOn(std::initializer_list<Vector2> spots) {
    for (Vector2 spot : spots) {
        Vector2 at = ScreenFraction(spot.x, spot.y);
        engine::Graphic* top = engine::EventSystem::RaycastTop(at);
        if (top && top->gameObject().GetComponentInParent<T>()) return at;
    }
    return std::nullopt;
}

} // namespace

void VirtualThumbs::Press(Finger& finger, Vector2 at) {
    if (finger.down) Lift(finger);
    engine::Input::InjectTouch(finger.id, engine::TouchAction::Down, at);
    finger.down = true;
    finger.position = at;
}

void VirtualThumbs::MoveTo(Finger& finger, Vector2 at) {
    if (!finger.down || at == finger.position) return;
    engine::Input::InjectTouch(finger.id, engine::TouchAction::Move, at);
    finger.position = at;
}

void VirtualThumbs::Lift(Finger& finger) {
    if (!finger.down) return;
    engine::Input::InjectTouch(finger.id, engine::TouchAction::Up, finger.position);
    finger.down = false;
}

CustomDynamicJoystick* VirtualThumbs::Joystick() {
    // The one on screen, not a template's copy kept for loading.
    if (!joystick || !joystick->gameObject().ActiveInHierarchy())
        joystick = engine::Scene::Active().FindObjectOfType<CustomDynamicJoystick>();
    return joystick.Get();
}

engine::RectTransform* VirtualThumbs::JumpButton() {
    if (jumpButton && jumpButton->gameObject().ActiveInHierarchy()) return jumpButton.Get();
    jumpButton = nullptr;
    for (const auto& object : engine::Scene::Active().Objects()) {
        auto* button = object->GetComponent<InputButtonC>();
        if (button && button->ID == "Jump" && object->ActiveInHierarchy()) {
            jumpButton = &engine::RectOf(*object);
            break;
        }
    }
    return jumpButton.Get();
}

void VirtualThumbs::Steer(Vector2 stick) {
    float length = glm::length(stick);
    if (length < 0.05f) {
        Lift(stickFinger);
        return;
    }
    if (length > 1) stick /= length;
    CustomDynamicJoystick* js = Joystick();
    if (!js || !js->background) return;
    if (!stickFinger.down) {
        unansweredFrames = 0;
        // Where a thumb rests: the stick appears under it and is pushed from the next frame on.
        if (auto at = SpotOn<ControlPositionJoyStick>({{0.25f, 0.18f}, {0.2f, 0.28f}, {0.3f, 0.1f}, {0.15f, 0.4f}}))
            Press(stickFinger, *at);
        return;
    }
    engine::RectTransform& base = *js->background;
    if (!base.gameObject().ActiveInHierarchy()) {
        // The touch has not reached the stick yet; one that landed on something else is lifted
        // and put down again.
        if (++unansweredFrames > 3) Lift(stickFinger);
        return;
    }
    unansweredFrames = 0;
    Vector2 radius = base.Size() * 0.5f * base.ScreenScale();
    // Just inside the rim: full deflection without dragging the base along.
    MoveTo(stickFinger, base.PivotScreenPosition() + stick * radius * 0.98f);
}

void VirtualThumbs::Drag(Vector2 pixels) {
    if (glm::length(pixels) < 0.01f) {
        Lift(dragFinger);
        return;
    }
    if (!dragFinger.down) {
        if (auto at = SpotOn<UITouchPanelC>({{0.75f, 0.55f}, {0.7f, 0.45f}, {0.8f, 0.65f}, {0.65f, 0.6f}})) Press(dragFinger, *at);
        return;
    }
    Vector2 next = dragFinger.position + pixels;
    Vector2 low = ScreenFraction(0.56f, 0.35f), high = ScreenFraction(0.94f, 0.75f);
    // Near the panel's edge the finger is lifted and put down again in the middle.
    if (next.x < low.x || next.x > high.x || next.y < low.y || next.y > high.y) {
        Lift(dragFinger);
        return;
    }
    MoveTo(dragFinger, next);
}

void VirtualThumbs::TapJump() {
    if (jumpFinger.down) return;
    if (engine::RectTransform* button = JumpButton()) Press(jumpFinger, button->PivotScreenPosition());
}

void VirtualThumbs::Tap(Vector2 screenPoint) {
    if (tapFinger.down) return;
    Press(tapFinger, screenPoint);
}

void VirtualThumbs::ReleaseAll() {
    for (Finger* finger : {&stickFinger, &jumpFinger, &dragFinger, &tapFinger}) Lift(*finger);
    liftJump = liftTap = false;
}

void VirtualThumbs::EndFrame() {
    if (liftJump) Lift(jumpFinger);
    liftJump = jumpFinger.down;
    if (liftTap) Lift(tapFinger);
    liftTap = tapFinger.down;
}
