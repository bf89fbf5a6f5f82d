/*
 * Culls a box once its corner furthest along some plane's normal lies behind that plane.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& viewProj) {
    // glm indexes columns, so the transpose makes m[3] + m[0] combine rows.
    const glm::mat4 m = glm::transpose(viewProj);
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

bool Frustum::Visible(const Bounds& b) const {
    for (const Vector4& p : planes) {
        const Vector3 positive{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        if (p.x * positive.x + p.y * positive.y + p.z * positive.z + p.w < 0) return false;
    }
    return true;
}

} // namespace engine
