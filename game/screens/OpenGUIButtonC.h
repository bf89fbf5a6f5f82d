// A button that opens another screen by its class name through the screen controller, for
// screens that lead to one another (the skin screen to the shop).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

#include <string>

class OpenGUIButtonC : public engine::Component {
public:
    std::string guiName;

    void Start() override;
    void OnClick();

    static void Describe(engine::FieldList& f) { f.field("guiName", &OpenGUIButtonC::guiName); }
};
ENGINE_SERIALIZABLE(OpenGUIButtonC);
