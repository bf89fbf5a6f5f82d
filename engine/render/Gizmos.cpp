/*
 * Collects the debug lines of the current frame in one LineBatch, which the renderer reads. Shapes
 * are broken down into straight segments, with Arc making the curved parts from a table of angles.
 * The batch and the switches live in a GizmoFrame, while the colour is the static `color`, read as
 * each line is added. The Draw functions add nothing while gizmos are disabled, and BeginFrame
 * drops the lines of the frame before.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Keep it even: DrawWireCapsule draws its half circles with half this many steps.
constexpr int CircleSegments = 24;

// Empties the batch as each frame begins and adds the colliders as it ends, after every
// component has drawn its own.
class GizmoFrame final : public FrameSystem {
public:
    LineBatch lines{Gizmos::Capacity};
    bool enabled = false;
    bool showColliders = true;

    const char* ProfileName() const override { return "Gizmos"; }
    void BeginFrame() override { lines.Clear(); }
    void EndOfFrame() override {
        if (enabled && showColliders) Gizmos::DrawColliders();
    }
    void Reset() override {
        lines.Clear();
        enabled = false;
        showColliders = true;
        Gizmos::color = Color::White();
    }
};

// The first call, even from a getter, creates the system and registers it with the Application.
GizmoFrame& Frame() {
    // Never destroyed: the renderer may still read the batch while everything else shuts down.
    static GizmoFrame* frame = [] {
        auto* created = new GizmoFrame();
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *frame;
}

// Two unit vectors square to `normal` and to each other.
void Basis(const Vector3& normal, Vector3& u, Vector3& v) {
    Vector3 n = math::Magnitude(normal) > 1e-6f ? normal / math::Magnitude(normal) : math::Up;
    // The helper must not be parallel to `n`, or the cross product is zero and cannot be
    // normalised. For `n` straight up it is the x axis, giving u = (0, 0, -1) and v = (-1, 0, 0).
    Vector3 helper = std::abs(n.y) < 0.99f ? math::Up : Vector3(1, 0, 0);
    u = glm::normalize(glm::cross(n, helper));
    v = glm::cross(n, u);
}

// cos and sin of every step of 360 / CircleSegments degrees round a circle, worked out once.
const std::array<std::pair<float, float>, CircleSegments + 1>& Steps() {
    static const auto steps = [] {
        // One entry more than there are segments, so that the last step returns to the start;
        // entry 6 of 24 is 90 degrees.
        std::array<std::pair<float, float>, CircleSegments + 1> table{};
        for (int i = 0; i <= CircleSegments; ++i) {
            float a = 2 * math::Pi * static_cast<float>(i) / static_cast<float>(CircleSegments);
            table[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        return table;
    }();
    return steps;
}

// `segments` steps round from `u` toward `v`: a whole circle is CircleSegments of them.
void Arc(const Vector3& center, const Vector3& u, const Vector3& v, float radius, int segments) {
    // Callers check Enabled first. `segments` must not exceed CircleSegments, the table's last
    // index, and the arc is round only if `u` and `v` are perpendicular unit vectors.
    const auto& steps = Steps();
    Vector3 previous = center + u * radius;
    for (int i = 1; i <= segments; ++i) {
        const auto& [c, s] = steps[static_cast<size_t>(i)];
        Vector3 next = center + (u * c + v * s) * radius;
        Frame().lines.Add(previous, next, Gizmos::color);
        previous = next;
    }
}

float LargestAxis(const Vector3& scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

} // namespace

bool Gizmos::Enabled() { return Frame().enabled; }
void Gizmos::SetEnabled(bool value) { Frame().enabled = value; }
bool Gizmos::ShowColliders() { return Frame().showColliders; }
void Gizmos::SetShowColliders(bool value) { Frame().showColliders = value; }
LineBatch& Gizmos::Lines() { return Frame().lines; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    if (Enabled()) Frame().lines.Add(from, to, color);
}

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) { DrawLine(from, from + direction); }

void Gizmos::DrawWireCircle(const Vector3& center, const Vector3& normal, float radius) {
    if (!Enabled()) return;
    Vector3 u, v;
    Basis(normal, u, v);
    Arc(center, u, v, radius, CircleSegments);
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    if (!Enabled()) return;
    Arc(center, {1, 0, 0}, {0, 1, 0}, radius, CircleSegments);
    Arc(center, {0, 1, 0}, {0, 0, 1}, radius, CircleSegments);
    Arc(center, {1, 0, 0}, {0, 0, 1}, radius, CircleSegments);
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size, const Quaternion& rotation) {
    if (!Enabled()) return;
    std::array<Vector3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
        // Below, only the corner with the bit clear draws an edge, so the 12 edges come out once
        // each.
        Vector3 local((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, (i & 4 ? 0.5f : -0.5f) * size.z);
        corner[static_cast<size_t>(i)] = center + rotation * local;
    }
    // Each edge joins two corners that differ in one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) Frame().lines.Add(corner[static_cast<size_t>(i)], corner[static_cast<size_t>(i | bit)], color);
}

// `from` and `to` are the centres of the end spheres, so the tips lie `radius` beyond them. When
// they coincide, up serves as the axis and the result is a sphere.
void Gizmos::DrawWireCapsule(const Vector3& from, const Vector3& to, float radius) {
    if (!Enabled()) return;
    Vector3 axis = to - from;
    float length = math::Magnitude(axis);
    Vector3 up = length > 1e-6f ? axis / length : math::Up;
    Vector3 u, v;
    Basis(up, u, v);
    Arc(from, u, v, radius, CircleSegments);
    Arc(to, u, v, radius, CircleSegments);
    for (const Vector3& side : {u, -u, v, -v}) Frame().lines.Add(from + side * radius, to + side * radius, color);
    // The two end caps, each as two half circles across the axis.
    Arc(to, u, up, radius, CircleSegments / 2);
    // 12 steps of 15 degrees go from `v` over `up` to `-v`; the caps at `from` use `-up` to bulge
    // the other way.
    Arc(to, v, up, radius, CircleSegments / 2);
    Arc(from, u, -up, radius, CircleSegments / 2);
    Arc(from, v, -up, radius, CircleSegments / 2);
}

void Gizmos::DrawCross(const Vector3& point, float size) {
    if (!Enabled()) return;
    float h = size * 0.5f;
    DrawLine(point - Vector3(h, 0, 0), point + Vector3(h, 0, 0));
    DrawLine(point - Vector3(0, h, 0), point + Vector3(0, h, 0));
    DrawLine(point - Vector3(0, 0, h), point + Vector3(0, 0, h));
}

void Gizmos::DrawColliders() {
    if (!Enabled()) return;
    // The Draw functions take their colour from the shared `color`, so the caller's is put back at
    // the end.
    const Color before = color;
    for (Collider* collider : PhysicsWorld::Instance().Colliders()) {
        if (!collider) continue;
        const Transform& t = collider->transform();
        const Vector3 scale = t.LossyScale();
        // Drawn upright: only the object's position counts here, not its rotation or scale.
        if (auto* cc = dynamic_cast<CharacterController*>(collider)) {
            color = {0.3f, 0.9f, 1.0f, 0.9f};
            float r = cc->Radius();
            Vector3 c = t.Position() + cc->Center();
            // The height includes both caps: 2 high with radius 0.5 puts the sphere centres 0.5
            // from the middle. The clamp turns a capsule shorter than its caps into a sphere.
            float half = std::max(0.0f, cc->Height() * 0.5f - r);
            DrawWireCapsule(c - Vector3(0, half, 0), c + Vector3(0, half, 0), r);
            continue;
        }
        // Triggers faint: a land's area is a crowd of large boxes that would hide the rest.
        color = collider->IsTrigger() ? Color{1.0f, 0.75f, 0.2f, 0.3f} : Color{0.35f, 1.0f, 0.45f, 0.7f};
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            Vector3 size = box->Size() * scale;
            DrawWireCube(t.TransformPoint(box->Center()), {std::abs(size.x), std::abs(size.y), std::abs(size.z)}, t.Rotation());
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
            // The largest axis keeps the sphere round: radius 0.5 under scale (1, 2, 1) is drawn
            // as 1.
            DrawWireSphere(t.TransformPoint(sphere->Center()), sphere->Radius() * LargestAxis(scale));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
            Vector3 axis(0, 0, 0);
            axis[capsule->Direction()] = 1;
            float r = capsule->Radius() * LargestAxis(scale);
            // Length follows the scale of the capsule's own axis, radius the largest of the three.
            // Height 2, radius 0.5 and scale (1, 3, 1) along y give r = 1.5 and half = 3 - 1.5 =
            // 1.5.
            float half = std::max(0.0f, capsule->Height() * 0.5f * std::abs(scale[capsule->Direction()]) - r);
            Vector3 c = t.TransformPoint(capsule->Center());
            Vector3 along = t.Rotation() * axis * half;
            DrawWireCapsule(c - along, c + along, r);
        }
    }
    color = before;
}

} // namespace engine
