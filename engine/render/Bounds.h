// An axis-aligned box in world or mesh space, for culling, picking and shadow rays.
#pragma once

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vector3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // The box around this box after an affine transform.
    Bounds Transformed(const Matrix4& m) const {
        const Vector3 c = Vector3(m * Vector4(Center(), 1.0f));
        const Vector3 e = Extents();
        Vector3 r(0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r[i] += std::abs(m[j][i]) * e[j];
        return {c - r, c + r};
    }
};

} // namespace engine
