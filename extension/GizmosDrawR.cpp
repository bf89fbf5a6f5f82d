/*
 * Draws a marker sphere from wire shapes at each late update while debug drawing is on. The gizmo
 * colour is shared by all drawing code, so it is borrowed and put back at the end.
 */
#include "extension/GizmosDrawR.h"

#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"

#include <algorithm>
#include <cmath>

namespace KeloExtension {

void GizmosDrawR::LateUpdate() {
    if (!engine::Gizmos::Enabled()) return;
    const engine::Color before = engine::Gizmos::color;
    engine::Gizmos::color = color;
    const engine::Vector3 center = transform().Position();
    const float radius = size * 0.5f;
    engine::Gizmos::DrawWireSphere(center, radius);
    if (!isWire) {
        // A solid look from lines: circles of latitude and of longitude.
        for (int i = 1; i < 6; ++i) {
            // Heights run from -2/3 to 2/3 of the radius: radius 3 gives -2, -1, 0, 1 and 2, and
            // the circle at 2 has radius sqrt(9 - 4), about 2.24.
            float y = radius * (static_cast<float>(i) / 3.0f - 1.0f);
            engine::Gizmos::DrawWireCircle(center + engine::Vector3(0, y, 0), engine::math::Up,
                                           std::sqrt(std::max(0.0f, radius * radius - y * y)));
        }
        for (int i = 1; i < 6; ++i) {
            // Normals lie flat, 30 to 150 degrees in steps of 30, so each circle passes through
            // both poles.
            float a = engine::math::Pi * static_cast<float>(i) / 6.0f;
            engine::Gizmos::DrawWireCircle(center, {std::cos(a), 0, std::sin(a)}, radius);
        }
    }
    engine::Gizmos::color = before;
}

} // namespace KeloExtension
