// Two thumbs on the play screen, driven by code: the left one holds the movement joystick at a
// wanted stick vector, the right one drags the camera panel and taps the jump button, and either
// taps a button of a pop-up. Everything goes in as touches through the engine's input, exactly
// as fingers on a phone would, so the joystick, the drag panel and the buttons do the rest.
// Touches injected in one frame are seen by the game in the next.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}
class CustomDynamicJoystick;

class VirtualThumbs {
public:
    // Holds the stick at `stick` (each axis -1..1, y up the screen); a zero vector lifts the thumb.
    void Steer(engine::Vector2 stick);
    // Drags the camera panel by `pixels` this frame (x turns the view right); zero lifts the finger.
    void Drag(engine::Vector2 pixels);
    // A short tap on the jump button: down now, up in the next frame.
    void TapJump();
    // A short tap at a screen point (a pop-up's button).
    void Tap(engine::Vector2 screenPoint);
    // Lifts every finger.
    void ReleaseAll();
    // Ends the frame's touches (lifts the taps of the frame before); call once per frame after
    // the calls above.
    void EndFrame();

    bool Tapping() const { return tapFinger.down || jumpFinger.down; }

private:
    struct Finger {
        int id = 0;
        bool down = false;
        engine::Vector2 position{0, 0};
    };
    void Press(Finger& finger, engine::Vector2 at);
    void MoveTo(Finger& finger, engine::Vector2 at);
    void Lift(Finger& finger);
    CustomDynamicJoystick* Joystick();
    engine::RectTransform* JumpButton();

    Finger stickFinger{0};
    Finger jumpFinger{1};
    Finger dragFinger{2};
    Finger tapFinger{3};
    int unansweredFrames = 0;
    bool liftJump = false;
    bool liftTap = false;
    engine::Ref<CustomDynamicJoystick> joystick;
    engine::Ref<engine::RectTransform> jumpButton;
};
