/*
 * Turns a capsule given by its foot and full height into the two axis points the gizmo call takes,
 * restoring the shared colour afterwards.
 */
#include "extension/GizmosExtension.h"

#include "engine/render/Gizmos.h"

#include <algorithm>

namespace KeloExtension::GizmosExtension {

void DrawWireCapsule(const engine::Vector3& position, float height, float radius, const engine::Color& color) {
    const engine::Color before = engine::Gizmos::color;
    engine::Gizmos::color = color;
    const float r = std::max(0.0f, radius);
    // Height 2 and radius 0.5 give points at 0.5 and 1.5. When the height is under twice the
    // radius, both points meet at `r` instead of crossing.
    const float top = std::max(height - r, r);
    engine::Gizmos::DrawWireCapsule(position + engine::Vector3(0, r, 0), position + engine::Vector3(0, top, 0), r);
    engine::Gizmos::color = before;
}

} // namespace KeloExtension::GizmosExtension
