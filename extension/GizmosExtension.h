// Debug drawing helpers over the engine's gizmos (seen while debug drawing is on, F4).
#pragma once

#include "engine/math/Math.h"

namespace KeloExtension::GizmosExtension {

// The outline of an upright capsule of `height` and `radius` whose bottom is at `position`, in
// `color`: the shape of a character controller standing there.
void DrawWireCapsule(const engine::Vector3& position, float height, float radius, const engine::Color& color);

} // namespace KeloExtension::GizmosExtension
