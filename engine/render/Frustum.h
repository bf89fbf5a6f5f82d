// The six planes of a view volume, pointing inward, for culling world boxes.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

#include <array>

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProj);
    bool Visible(const Bounds& b) const;

private:
    std::array<Vector4, 6> planes;
};

} // namespace engine
