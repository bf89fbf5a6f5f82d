// A small scene for the capsule motor: static geometry, one capsule, and a walker that moves it
// the way the player's controller does (stick velocity, gravity to a terminal speed, pressed
// onto the ground while standing), with measures of how deep it ever got into geometry.
#pragma once

#include "engine/physics/KinematicCapsule.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace capsuletest {

using namespace engine;
using namespace engine::physics;

struct Rig {
    CollisionWorld world;
    std::vector<std::unique_ptr<CollisionShape>> shapes;
    std::unique_ptr<KinematicCapsule> capsule;
    CapsuleSettings settings;
    float gravity = 20.0f;
    float terminal = -50.0f;
    Vector3 velocity{0, 0, 0};
    float deepest = 0; // largest penetration of the capsule seen after a move

    Rig() {
        settings.radius = 0.4f;
        settings.height = 1.8f;
        settings.skinWidth = 0.02f;
        settings.stepOffset = 0.3f;
        capsule = std::make_unique<KinematicCapsule>(world, settings);
    }

    void Configure(const CapsuleSettings& s) {
        settings = s;
        capsule->SetSettings(s);
    }

    // Level geometry as boxes, or as triangle meshes (the way level models come).
    bool meshes = false;

    Body* Box(const Vector3& centre, const Vector3& size, const Quaternion& rotation = math::Identity()) {
        if (!meshes) {
            shapes.push_back(CollisionShape::Box(size * 0.5f));
        } else {
            std::vector<Vector3> corners;
            for (int i = 0; i < 8; ++i)
                corners.push_back(Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * size);
            std::vector<uint32_t> indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                             2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
            shapes.push_back(CollisionShape::Mesh(corners, indices));
        }
        return world.Add(*shapes.back(), Pose{centre, rotation}, BodyDesc{});
    }
    Body* Floor(float y = 0) { return Box({0, y - 0.5f, 0}, {400, 1, 400}); }

    // Feet at `feet` (the capsule's lowest point).
    void PlaceFeet(const Vector3& feet) { capsule->SetPosition(feet + Vector3(0, settings.height * 0.5f, 0)); }
    Vector3 Feet() const { return capsule->Position() - Vector3(0, settings.height * 0.5f, 0); }

    float Penetration() const {
        std::vector<Contact> contacts;
        world.Contacts(capsule->Shape(), Pose{capsule->Position()}, QueryFilter{}, contacts);
        float depth = 0;
        for (const auto& c : contacts) depth = std::max(depth, -c.distance);
        return depth;
    }

    // One frame of the walker with stick velocity `walk` (horizontal, m/s).
    CollisionFlags Frame(const Vector3& walk, float dt) {
        velocity.x = walk.x;
        velocity.z = walk.z;
        velocity.y = std::max(velocity.y - gravity * dt, terminal);
        CollisionFlags flags = capsule->Move(velocity * dt);
        if (capsule->IsGrounded() && velocity.y < 0) velocity.y = -1;
        deepest = std::max(deepest, Penetration());
        return flags;
    }
    int FramesFor(float seconds, float dt) const { return int(seconds / dt + 0.5f); }
};

inline constexpr float kFrameTimes[] = {1.0f / 30, 1.0f / 60, 1.0f / 144};

} // namespace capsuletest
