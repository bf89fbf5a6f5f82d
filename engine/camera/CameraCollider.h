// Keeps a virtual camera out of level geometry: a sphere cast from the target toward the wanted
// camera position; when something is in the way the camera comes in to just short of it, and
// it eases back out once the way is clear, so the view never pops.
//
// Before coming in it swings: when the straight boom is mostly blocked (a column the target is
// pressed against, or a step it has just walked off, standing between it and the camera) the
// boom turns around the target, sideways up to `swingLimit` or upward up to `liftLimit`, by the
// smallest angle that finds a mostly clear line (or, with none, to the roomiest line when that
// is much longer), and the view turns with it so the target keeps its place on screen. The
// turn eases in and back out over `swingTime`, never faster than `swingSpeed` (a calm pan), but
// up to `catchUpSpeed` while the line it has reached is still blocked. Boxed in (a narrow slot) the camera comes in along the boom as
// before; while the player turns the view (the target's heading changing faster than
// `holdTurnRate`: it is theirs to aim) the boom only rises.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {

class CameraCollider : public Component, public VirtualCameraExtension {
public:
    uint32_t collideAgainst = ~0u; // layer mask
    float radius = 0.3f;           // more than the near plane's half-diagonal, so it never clips
    float minimumDistance = 0.2f;  // from the pivot
    float recoverySpeed = 6.0f;    // metres per second back out when the way clears, at least
    float recoveryTime = 0.4f;     // seconds for most of the way back out
    float swingLimit = 80.0f;      // degrees the boom may turn sideways around the target; 0 never
    float liftLimit = 40.0f;       // degrees the boom may rise; 0 never
    float swingStep = 10.0f;       // degrees between the turns tried
    float swingTime = 0.3f;        // seconds for most of a turn to happen
    float clearShare = 0.8f;       // a boom is clear when this share of its length is free
    float swingSpeed = 120.0f;     // degrees per second
    float catchUpSpeed = 240.0f;   // degrees per second
    float holdTurnRate = 45.0f;    // degrees per second of the target's heading

    void PostPipeline(VirtualCamera& camera, float deltaTime) override;
    void OnEnable() override {
        distance = -1;
        swing = lift = 0;
    }

    // Degrees the boom is turned around the vertical through the target this frame (0: not
    // turned; the sign tells the side).
    float Swing() const { return swing; }
    // Degrees the boom is raised this frame.
    float Lift() const { return lift; }

    static void Describe(FieldList& f) {
        f.field("collideAgainst", &CameraCollider::collideAgainst)
            .field("radius", &CameraCollider::radius).Range(0, engine::math::WorldExtent)
            .field("minimumDistance", &CameraCollider::minimumDistance).Range(0, engine::math::WorldExtent)
            .field("recoverySpeed", &CameraCollider::recoverySpeed).Range(0, engine::math::WorldExtent)
            .field("recoveryTime", &CameraCollider::recoveryTime).Range(0, engine::MaxContentSeconds)
            .field("swingLimit", &CameraCollider::swingLimit).Range(0, 170)
            .field("liftLimit", &CameraCollider::liftLimit).Range(0, 80)
            .field("swingStep", &CameraCollider::swingStep).Range(1, 90)
            .field("swingTime", &CameraCollider::swingTime).Range(0, engine::MaxContentSeconds)
            .field("clearShare", &CameraCollider::clearShare).Range(0, 1)
            .field("swingSpeed", &CameraCollider::swingSpeed).Range(0, 10000)
            .field("catchUpSpeed", &CameraCollider::catchUpSpeed).Range(0, 10000)
            .field("holdTurnRate", &CameraCollider::holdTurnRate).Range(0, 10000);
    }

private:
    struct Turn {
        float swing = 0, lift = 0;
    };
    // The boom `offset` turned by `turn` around the target.
    static Quaternion Rotation(const Vector3& offset, Turn turn);
    // How far a sphere gets from `from` along `direction`, up to `length`.
    float FreeLength(const Vector3& from, const Vector3& direction, float length) const;
    // The turn the boom should ease toward this frame.
    Turn WantedTurn(const Vector3& from, const Vector3& offset, float length, bool sideways) const;
    // Degrees around the vertical of the follow target's forward.
    static float Heading(const VirtualCamera& camera);

    float distance = -1; // the distance shown last frame; negative before the first
    float swing = 0, lift = 0;
    float lastHeading = 0; // of the target, degrees
};
ENGINE_SERIALIZABLE(CameraCollider);

} // namespace engine
