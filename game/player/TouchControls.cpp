/*
 * Creates the event system and a canvas, hangs the joystick area, camera panel and jump button
 * under it, and hands back plain pointers to them. Area makes the invisible touch halves, and Disc
 * makes the visible round pieces. The joystick is assembled while its area is inactive. The jump
 * button lies over the camera panel and is created after it, so keep that order wherever sibling
 * order decides which control gets a touch.
 */
#include "game/player/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteResources.h"
#include "engine/ui/Text.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/CustomDynamicJoystick.h"
#include "game/player/InputButtonC.h"
#include "game/player/UITouchPanelC.h"

using namespace engine;

namespace {

// Stretches from the bottom to the top of the canvas between two horizontal fractions. With a zero
// sizeDelta the rectangle is exactly its anchors: 0 to 0.5 on a canvas 720 wide gives 360.
RectTransform* Area(const char* name, RectTransform* canvas, float from, float to) {
    auto* rect = RectTransform::CreateObject(name, canvas);
    rect->anchorMin = {from, 0};
    rect->anchorMax = {to, 1};
    rect->sizeDelta = {0, 0};
    rect->gameObject().AddComponent<Image>()->color = Color::Clear(); // takes touches, draws nothing
    return rect;
}

// A round control drawn with `sprite`, tinted by `tint`; without the picture (a content folder
// lacking it) a plain disc of `fallback` colour stands in.
RectTransform* Disc(const char* name, RectTransform* parent, float size, const char* sprite, const Color& tint,
                    const Color& fallback) {
    auto* rect = RectTransform::CreateObject(name, parent);
    rect->sizeDelta = {size, size};
    auto* image = rect->gameObject().AddComponent<Image>();
    image->sprite = SpriteResources::LoadSprite(sprite);
    image->color = image->sprite ? tint : fallback;
    return rect;
}

} // namespace

TouchControls BuildTouchControls() {
    TouchControls controls;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = RectTransform::CreateObject("PlayControls");
    canvas->gameObject().AddComponent<Canvas>();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {720, 1280};

    controls.joystickArea = Area("JoystickArea", canvas, 0, 0.5f);
    // Inactive until the parts below are wired, so that activation finds background, handle and
    // _mJoyStick already set.
    controls.joystickArea->gameObject().SetActive(false);
    auto* stick = RectTransform::CreateObject("Joystick", controls.joystickArea);
    // Both anchors sit on the bottom middle of the left half, so the 220 units up are measured
    // from there at any canvas size.
    stick->anchorMin = stick->anchorMax = {0.5f, 0};
    stick->anchoredPosition = {0, 220};
    controls.joystick = stick->gameObject().AddComponent<CustomDynamicJoystick>();
    controls.joystick->deadZone = 0.1f;
    RectTransform* background = Disc("Background", stick, 220, "Textures/UI/JoystickBase", Color::White(), {1, 1, 1, 0.25f});
    RectTransform* handle = Disc("Handle", background, 96, "Textures/UI/JoystickKnob", Color::White(), {1, 1, 1, 0.6f});
    controls.joystick->background = background;
    controls.joystick->handle = handle;
    controls.joystickArea->gameObject().AddComponent<ControlPositionJoyStick>()->_mJoyStick = controls.joystick;
    controls.joystickArea->gameObject().SetActive(true);

    controls.cameraPanel = Area("CameraPanel", canvas, 0.5f, 1);
    controls.cameraPanel->gameObject().AddComponent<UITouchPanelC>();

    const Color amber{1.0f, 0.75f, 0.2f, 0.85f};
    // The same amber twice: opaque as a tint over the sprite, 0.85 alpha for the plain disc.
    RectTransform* jump = Disc("Jump", canvas, 150, "Textures/UI/RoundButton", {amber.r, amber.g, amber.b, 1}, amber);
    // Pinned to the bottom-right corner, so the offset points inward: negative x, positive y.
    jump->anchorMin = jump->anchorMax = {1, 0};
    jump->anchoredPosition = {-120, 160};
    controls.jump = jump->gameObject().AddComponent<InputButtonC>();
    controls.jump->ID = "Jump";
    auto* label = RectTransform::CreateObject("Label", jump);
    label->anchorMin = {0, 0};
    label->anchorMax = {1, 1};
    label->sizeDelta = {0, 0};
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetText("JUMP");
    text->fontSize = 30;
    // The label covers the whole button; as a raycast target it could take the touch in place of
    // the disc beneath.
    text->raycastTarget = false;
    return controls;
}
