// Clips the drawing and the touches of every graphic below it to its own rect (a scroll view's
// viewport, say). Masks nest by intersection.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
ENGINE_SERIALIZABLE(RectMask2D);

} // namespace engine
