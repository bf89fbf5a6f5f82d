/*
 * Implements rotation, vector, scalar and colour maths on top of GLM. Angles enter and leave in
 * degrees and become radians only around the trigonometric calls. Many functions lean on
 * Normalized, which returns exactly Zero for a vector too short to have a direction, so callers
 * can test for that with == and fall back to the identity. Nothing is stored between calls;
 * SmoothDamp keeps its velocity in the caller's variable.
 */
#include "engine/math/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace engine::math {

Quaternion Euler(const Vector3& degrees) {
    Vector3 r = degrees * Deg2Rad;
    // qy * qx * qz, leaving out each factor that turns by zero: it is the identity, and most
    // rotations (spins, swings, yaw) turn about one axis, so this saves two sines and cosines.
    Quaternion q(1, 0, 0, 0);
    bool identity = true;
    auto turn = [&](float radians, const Vector3& axis) {
        if (radians == 0) return;
        Quaternion factor = glm::angleAxis(radians, axis);
        q = identity ? factor : q * factor;
        identity = false;
    };
    // The order of these calls fixes the order of the product; swapping two would give a different
    // rotation.
    turn(r.y, Vector3(0, 1, 0));
    turn(r.x, Vector3(1, 0, 0));
    turn(r.z, Vector3(0, 0, 1));
    return q;
}

// Brings an angle into [0, 360): -90 becomes 270. Values within 1e-4 of 360 become 0, so rounding
// noise just below zero does not show up as almost a full turn.
static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

Vector3 EulerAngles(const Quaternion& q) {
    // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[1][0] = cos x sin z, R[1][1] = cos x cos z,
    // R[0][2] = sin y cos x, R[2][2] = cos y cos x (row, column).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes the column first; this swaps the indices to match the formulas above.
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = -at(1, 2);
    float x, y, z;
    // Near sin x = 1 or -1, cos x vanishes and the y and z turns share one axis. The other branch
    // then sets z to 0 and gives the whole turn to y.
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(Clamp(sx, -1.0f, 1.0f));
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        x = sx > 0 ? Pi / 2 : -Pi / 2;
        z = 0;
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Zero) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, n);
}

// Builds three perpendicular unit axes and uses them as matrix columns. The up axis is recomputed
// from forward and right, so the given `up` need not be perpendicular to `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Zero) return Identity();
    Vector3 r = glm::cross(up, f);
    if (SqrMagnitude(r) < 1e-10f) {
        // Looking straight along `up`: any perpendicular right will do.
        r = glm::cross(std::abs(f.z) < 0.9f ? Forward : Right, f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Zero || b == Zero) return Identity();
    float d = glm::dot(a, b);
    if (d > 1.0f - 1e-6f) return Identity();
    // Opposite vectors leave the axis undefined, so this makes a half turn about a perpendicular
    // one. Right serves unless `a` lies along it, and then Up does.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Right, a);
        if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Up, a);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    return glm::normalize(glm::rotation(a, b));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, and its absolute value is taken because q
    // and -q are the same rotation. A quarter turn gives 0.7071, so 45 degrees doubled.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations closer than roughly 0.16 degrees read as 0, which also makes RotateTowards finish
    // at its target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
}

float Angle(const Vector3& a, const Vector3& b) {
    float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // Forward to Right about Up is +90, and the reverse is -90.
    float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // Negating `b` keeps its rotation but makes the blend take the shorter way round.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                     a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Zero;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    // Comparing squares spares the square root for vectors already within the limit.
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = glm::length(d);
    // Returns the target itself once it is in reach, so repeated steps arrive without
    // overshooting.
    if (dist <= maxDistanceDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDistanceDelta;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = SqrMagnitude(onNormal);
    if (sq < 1e-15f) return Zero;
    return onNormal * (glm::dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // floor, unlike fmod, wraps negatives upward: -30 with length 360 gives 330. The clamp catches
    // rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is one past the peak and gives 2.
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Moves toward the target like a damped spring. The caller must pass the same `velocity` variable
// on each step, as it carries the motion over.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of exp(-x).
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap to maxSpeed * smoothTime limits the speed.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the real target; the result then stops there.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

bool Approximately(float a, float b) {
    // The tolerance is 8e-6 up to magnitude 8 and grows with the values beyond that.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

} // namespace engine::math
