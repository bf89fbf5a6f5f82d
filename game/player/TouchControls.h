// The play screen's controls, on a 720 x 1280 reference canvas: the movement joystick's touch
// area on the left half, the camera drag panel on the right half, and the jump button in the
// bottom-right corner. The joystick rests where a thumb usually lands until a finger moves it.
#pragma once

namespace engine {
class RectTransform;
}
class CustomDynamicJoystick;
class InputButtonC;

struct TouchControls {
    engine::RectTransform* joystickArea = nullptr;
    CustomDynamicJoystick* joystick = nullptr;
    engine::RectTransform* cameraPanel = nullptr;
    InputButtonC* jump = nullptr;
};

TouchControls BuildTouchControls();
