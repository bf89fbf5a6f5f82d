// An on-screen press button ("Jump", "Up", "Down") that reports to the input manager under its id.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/ButtonScale.h"

#include <string>

class InputButtonC : public KeloExtension::GUI::ButtonScale {
public:
    static void Describe(engine::FieldList& f) {
        ButtonScale::Describe(f);
        f.field("ID", &InputButtonC::ID);
    }

    // Before the input manager reads the buttons.
    static constexpr int ExecutionOrder = -110;

    std::string ID;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
ENGINE_SERIALIZABLE(InputButtonC);
