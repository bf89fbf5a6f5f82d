// Makes a canvas follow the screen's height on screens wider than the layouts' reference shape,
// and its width otherwise, so nothing is cut off at the sides.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace KeloExtension::GUI {

class AutoMatchCanvas : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("defaultWidth", &AutoMatchCanvas::defaultWidth).Range(1, 100000).field("defaultHeight", &AutoMatchCanvas::defaultHeight).Range(1, 100000);
    }

    float defaultWidth = 720;
    float defaultHeight = 1280;

    void Awake() override;
};
ENGINE_SERIALIZABLE(AutoMatchCanvas);

} // namespace KeloExtension::GUI
