// The per-state settings of the screen animations: how long, with which easing curve, to what.
#pragma once

#include "engine/math/Math.h"

#include <string>

namespace KeloExtension::Animation {

struct GraphicAnimConfigs {
    std::string Ease = "InOutSine";
    float TimeDo = 0.5f;
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    float Alpha = 1;
};

struct MoveConfigs : GraphicAnimConfigs {
    engine::Vector2 AnchorPosition{0, 0};
};

struct ScaleConfigs : GraphicAnimConfigs {
    engine::Vector3 Scale{1, 1, 1};
};

} // namespace KeloExtension::Animation
