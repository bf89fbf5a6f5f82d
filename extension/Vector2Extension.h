// Helpers on flat vectors.
#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace KeloExtension::Vector2Extension {

// Each vector as (x, y, 0).
inline std::vector<engine::Vector3> IEnumerableVector3(const std::vector<engine::Vector2>& vectors) {
    std::vector<engine::Vector3> out;
    out.reserve(vectors.size());
    for (const engine::Vector2& v : vectors) out.emplace_back(v.x, v.y, 0.0f);
    return out;
}

} // namespace KeloExtension::Vector2Extension
