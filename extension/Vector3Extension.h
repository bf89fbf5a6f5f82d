// Helpers on points and directions: middle points, random points around a position, rounding,
// projections, fans of directions and polylines.
#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace KeloExtension::Vector3Extension {

inline engine::Vector3 GetMiddlePoint(const engine::Vector3& pointA, const engine::Vector3& pointB) {
    return (pointA + pointB) * 0.5f;
}
// Each coordinate drawn from [pos - range, pos + range] of its axis (both ends included),
// x first, then y, then z.
engine::Vector3 GetRandomInRange(const engine::Vector3& pos, float rangeX, float rangeY, float rangeZ);
inline engine::Vector3 GetRandomInRange(const engine::Vector3& pos, float range) {
    return GetRandomInRange(pos, range, range, range);
}
// Squared distance <= range².
bool IsInRange(const engine::Vector3& point, const engine::Vector3& target, float range);
// Each component rounded to `decimalPlaces`, ties to even.
engine::Vector3 Round(const engine::Vector3& vector, int decimalPlaces);
// The point's projection on the line through the origin along `lineVect`.
engine::Vector3 GetProjectionPoint(const engine::Vector3& point, const engine::Vector3& lineVect);
// `direction` turned about world up by -angle, by +angle, then by -angle + i * 2 * angle / numOfRay
// for i = 1..numOfRay (degrees).
std::vector<engine::Vector3> GetConeDirections(const engine::Vector3& direction, float angle, int numOfRay);
// Length of the polyline through `points`.
float TotalDistance(const std::vector<engine::Vector3>& points);
// Points along the polyline every `distance` from its start, and its end point.
std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& points, float distance);
// `pointCount` points spread evenly along the polyline, both ends included.
std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& points, int pointCount);
// atan2(y, x) in degrees.
float GetRightZAngle(const engine::Vector3& direction);
// Each |component difference| is smaller than the matching size component.
bool IsInRect(const engine::Vector3& point, const engine::Vector3& rectPosition, const engine::Vector3& rectSize);

} // namespace KeloExtension::Vector3Extension
