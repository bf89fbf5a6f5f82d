// A button that shrinks while a finger holds it and grows back when released, easing a share of
// the remaining distance every frame.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace KeloExtension::GUI {

class ButtonScale : public engine::Button {
public:
    static void Describe(engine::FieldList& f) {
        Button::Describe(f);
        f.field("zoomInScale", &ButtonScale::zoomInScale).Range(0, 100).field("zoomSpeed", &ButtonScale::zoomSpeed).Range(0, 1000);
    }

    bool isPressed = false;
    float zoomInScale = 0.9f;
    // The scale the button rests at (the player's control size); a press shrinks it from there.
    float restScale = 1.0f;
    // Share of the remaining distance covered each frame, 0..1.
    float zoomSpeed = 0.5f;
    std::function<void()> OnPointerDownCallback;
    // Every scaling button's click, with the button object's name.
    static inline std::function<void(const std::string&)> OnClickButtonCallback;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;
};
ENGINE_SERIALIZABLE(ButtonScale);

} // namespace KeloExtension::GUI
