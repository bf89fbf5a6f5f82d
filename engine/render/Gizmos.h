// Debug drawing: lines, rays, circles, wire spheres, boxes and capsules added during a frame and
// drawn over the scene by the line pass, to see what code does (probes, routes, colliders). Off
// by default; the desktop game toggles it with F4. While it is off every call returns at once, so
// drawing calls may stay in shipped code. What is added in a frame shows in that frame only.
//
//   engine::Gizmos::color = {1, 0.8f, 0.2f, 1};
//   engine::Gizmos::DrawWireSphere(probe, 0.34f);
#pragma once

#include "engine/math/Math.h"

namespace engine {

class LineBatch;

class Gizmos {
public:
    static constexpr size_t Capacity = 1 << 17; // segments a frame: the colliders of a large world

    static bool Enabled();
    static void SetEnabled(bool value);
    static void Toggle() { SetEnabled(!Enabled()); }
    // With debug drawing on, every collider of the physics world is drawn at the end of each frame
    // (triggers faint amber, character controllers cyan, the rest green).
    static bool ShowColliders();
    static void SetShowColliders(bool value);

    // The colour of what is drawn next.
    static inline Color color = Color::White();

    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawRay(const Vector3& from, const Vector3& direction);
    static void DrawWireCircle(const Vector3& center, const Vector3& normal, float radius);
    static void DrawWireSphere(const Vector3& center, float radius);
    // A box of `size` turned by `rotation` about its centre.
    static void DrawWireCube(const Vector3& center, const Vector3& size, const Quaternion& rotation = math::Identity());
    // A capsule whose two half-sphere centres are `from` and `to`.
    static void DrawWireCapsule(const Vector3& from, const Vector3& to, float radius);
    // Three short crossing lines, a point's marker.
    static void DrawCross(const Vector3& point, float size);
    static void DrawColliders();

    // This frame's segments (for the line pass and tests).
    static LineBatch& Lines();
};

} // namespace engine
