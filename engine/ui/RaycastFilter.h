// A component that narrows which touches the graphics of its object and of the objects below it
// take: a touch the filter calls invalid passes on to whatever lies underneath.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is the canvas's camera, null for a screen overlay.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

} // namespace engine
