// The land generator's small maths: a point or offset in metres, left-handed with y up, and the
// directions a yaw in degrees gives (yaw turns +z toward +x).
#pragma once

#include <algorithm>
#include <cmath>

namespace landgen {

inline constexpr double Pi = 3.14159265358979323846;

struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
};

inline V3 Forward(double yaw) { return {std::sin(yaw * Pi / 180), 0, std::cos(yaw * Pi / 180)}; }
inline V3 Right(double yaw) { return {std::cos(yaw * Pi / 180), 0, -std::sin(yaw * Pi / 180)}; }
inline V3 Up(double y) { return {0, y, 0}; }
inline double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }
// A yaw in [0, 360).
inline double Wrap(double yaw) {
    yaw = std::fmod(yaw, 360.0);
    return yaw < 0 ? yaw + 360 : yaw;
}

} // namespace landgen
