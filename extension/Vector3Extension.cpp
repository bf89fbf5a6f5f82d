/*
 * Random points, range tests, rounding, fans of directions and the splitting of polylines. Both
 * Split versions measure the whole line with TotalDistance, then ask PointAt for the position at
 * each step along it. They handle an empty list before that, because PointAt needs at least one
 * point.
 */
#include "extension/Vector3Extension.h"

#include "engine/core/Random.h"

#include <cmath>

namespace KeloExtension::Vector3Extension {
namespace {

using engine::Vector3;

// The point at `along` metres from the start of the polyline (clamped to its ends).
Vector3 PointAt(const std::vector<Vector3>& points, float along) {
    // Uses up `along` segment by segment. With points at 0, 3 and 7 on one axis and `along` 5, the
    // first segment takes 3, and the remaining 2 of 4 gives the halfway point, 5.
    for (size_t i = 1; i < points.size(); ++i) {
        float segment = engine::math::Magnitude(points[i] - points[i - 1]);
        if (along <= segment) {
            // A segment between two equal points has length 0; returning its end avoids dividing
            // by it.
            return segment > 0 ? engine::math::LerpUnclamped(points[i - 1], points[i], along / segment) : points[i];
        }
        along -= segment;
    }
    // Reached when `along` exceeds the summed length, if only by float rounding, or when there is
    // a single point.
    return points.back();
}

} // namespace

Vector3 GetRandomInRange(const Vector3& pos, float rangeX, float rangeY, float rangeZ) {
    // Each axis is drawn on its own, so the points fill a box around `pos`, not a sphere.
    float x = engine::Random::Range(pos.x - rangeX, pos.x + rangeX);
    float y = engine::Random::Range(pos.y - rangeY, pos.y + rangeY);
    float z = engine::Random::Range(pos.z - rangeZ, pos.z + rangeZ);
    return {x, y, z};
}

bool IsInRange(const Vector3& point, const Vector3& target, float range) {
    return engine::math::SqrMagnitude(target - point) <= range * range;
}

Vector3 Round(const Vector3& vector, int decimalPlaces) {
    // Scales up, rounds and scales back in double: 0.125 to 2 places becomes 12.5, then 12, then
    // 0.12. Negative places round to tens or hundreds.
    const double scale = std::pow(10.0, decimalPlaces);
    Vector3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<float>(std::nearbyint(static_cast<double>(vector[i]) * scale) / scale);
    return out;
}

Vector3 GetProjectionPoint(const Vector3& point, const Vector3& lineVect) {
    return engine::math::Project(point, lineVect);
}

std::vector<Vector3> GetConeDirections(const Vector3& direction, float angle, int numOfRay) {
    std::vector<Vector3> out;
    auto turned = [&](float degrees) { return engine::math::AngleAxis(degrees, engine::math::Up) * direction; };
    out.push_back(turned(-angle));
    out.push_back(turned(angle));
    // With angle 30 and 3 rays this adds -10, 10 and 30 after the edges -30 and 30, so the list
    // has numOfRay + 2 entries. With numOfRay 0 the loop, and its division, is skipped.
    for (int i = 1; i <= numOfRay; ++i) out.push_back(turned(-angle + static_cast<float>(i) * 2 * angle / numOfRay));
    return out;
}

float TotalDistance(const std::vector<Vector3>& points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += engine::math::Magnitude(points[i] - points[i - 1]);
    return total;
}

std::vector<Vector3> Split(const std::vector<Vector3>& points, float distance) {
    if (points.empty()) return {};
    const float total = TotalDistance(points);
    // Written as a negated test so that a NaN distance also ends here. A total of 0 means that all
    // points coincide.
    if (!(distance > 0) || total <= 0) return {points.front()};
    std::vector<Vector3> out;
    int steps = static_cast<int>(std::floor(total / distance));
    for (int i = 0; i <= steps; ++i) out.push_back(PointAt(points, distance * static_cast<float>(i)));
    // A length of 10 split every 4 gives 0, 4 and 8, and the rest of 2 adds the end. Split every
    // 5, the last step already is the end, so it is not added twice.
    if (total - distance * static_cast<float>(steps) > engine::math::Epsilon) out.push_back(points.back());
    return out;
}

std::vector<Vector3> Split(const std::vector<Vector3>& points, int pointCount) {
    if (points.empty() || pointCount <= 0) return {};
    // One point has no spacing; going on would divide by pointCount - 1 = 0.
    if (pointCount == 1) return {points.front()};
    const float total = TotalDistance(points);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount - 1; ++i)
        out.push_back(PointAt(points, total * static_cast<float>(i) / static_cast<float>(pointCount - 1)));
    // The end is copied rather than computed, so rounding cannot shift it. A length of 9 with 4
    // points gives 0, 3, 6 and this one.
    out.push_back(points.back());
    return out;
}

float GetRightZAngle(const Vector3& direction) {
    return std::atan2(direction.y, direction.x) * engine::math::Rad2Deg;
}

bool IsInRect(const Vector3& point, const Vector3& rectPosition, const Vector3& rectSize) {
    // `rectPosition` is the centre and `rectSize` the reach to each side: size 2 around 0 accepts
    // values between -2 and 2, ends excluded. A size of 0 on any axis accepts nothing.
    Vector3 d = glm::abs(point - rectPosition);
    return d.x < rectSize.x && d.y < rectSize.y && d.z < rectSize.z;
}

} // namespace KeloExtension::Vector3Extension
