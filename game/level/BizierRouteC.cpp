#include "game/level/BizierRouteC.h"

namespace {
engine::Vector3 Bezier(const engine::Vector3 (&p)[4], float t) {
    float u = 1 - t;
    return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
}
} // namespace

std::vector<engine::Vector3> BizierRouteC::GetPath() const {
    std::vector<engine::Vector3> path;
    if (numOfPoint < 1 || controlPoints.size() < 4) return path;
    engine::Vector3 p[4];
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* point = controlPoints[static_cast<size_t>(i)].Get();
        if (!point) return path;
        p[i] = point->transform().Position();
    }
    // The parameter comes from the index rather than from adding up steps, so rounding never
    // drops the last point (ten float steps of 0.1 add up to more than 1).
    path.reserve(static_cast<size_t>(numOfPoint));
    if (numOfPoint == 1) {
        path.push_back(p[0]);
        return path;
    }
    for (int i = 0; i < numOfPoint; ++i)
        path.push_back(i == numOfPoint - 1 ? p[3] : Bezier(p, static_cast<float>(i) / static_cast<float>(numOfPoint - 1)));
    return path;
}
