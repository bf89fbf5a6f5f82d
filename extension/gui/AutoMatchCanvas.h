// Makes a canvas follow the screen's height on screens wider than the layouts' reference shape,
// and its width otherwise, so nothing is cut off at the sides.
#pragma once

#include "engine/core/Component.h"

namespace KeloExtension::GUI {

class AutoMatchCanvas : public engine::Component {
public:
    float defaultWidth = 720;
    float defaultHeight = 1280;

    void Awake() override;
};

} // namespace KeloExtension::GUI
