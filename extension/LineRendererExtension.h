// Reading a line renderer's points back: as an array (`GetPoints`) or as a list (`ListPosition`).
#pragma once

#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace KeloExtension::LineRendererExtension {

inline std::vector<engine::Vector3> GetPoints(const engine::LineRenderer& line) {
    std::vector<engine::Vector3> points;
    line.GetPositions(points);
    return points;
}

inline std::vector<engine::Vector3> ListPosition(const engine::LineRenderer& line) { return GetPoints(line); }

} // namespace KeloExtension::LineRendererExtension
