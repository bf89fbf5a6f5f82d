/*
 * Splits the voyage in two: a path tween moves the ship, while its waypoint callback only writes
 * targetQ and Update turns the ship toward that heading. Go starts the tween and turns the
 * collider off. ResetPosition kills the tween before moving the ship, so the two never fight over
 * the position, and turns the collider on again.
 */
#include "game/level/ShipC.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "extension/TransformExtension.h"
#include "game/flow/GameFeelC.h"

namespace math = engine::math;
namespace tween = engine::tween;

void ShipC::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void ShipC::Update() {
    // Held to 1 so a long frame stops at the heading: at speed 2, 0.1 s makes 0.2 of the turn and
    // 0.6 s all of it.
    float t = math::Clamp01(rotationSpeed * engine::Time::DeltaTime());
    transform().SetRotation(math::Lerp(transform().Rotation(), targetQ, t));
}

void ShipC::OnDestroy() {
    // The waypoint callback points at this component, which may go before its object does.
    moveTween.Kill();
}

void ShipC::ResetPosition() {
    TransporterC::ResetPosition();
    moveTween.Kill();
    if (!movePoints.empty() && movePoints[0]) {
        engine::Transform& start = movePoints[0]->transform();
        transform().SetPosition(start.Position());
        // Only the position jumps; Update eases the ship round to this heading.
        targetQ = start.Rotation();
    }
    if (_collider) _collider->SetEnabled(true);
}

void ShipC::Go() {
    TransporterC::Go();
    GameFeelC::Play(FeelCue::Ship, transform().Position());
    Move(KeloExtension::TransformExtension::ToVectors(movePoints));
    if (_collider) _collider->SetEnabled(false);
}

void ShipC::Move(std::vector<engine::Vector3> path) {
    moveTween.Kill();
    if (path.empty()) return;
    transform().SetPosition(path[0]);
    auto onWaypoint = [this, path](int i) {
        // The last point has nothing ahead, so the heading stays: of 3 points, only 0 and 1 set
        // one.
        if (i < 0 || i + 1 >= static_cast<int>(path.size())) return;
        engine::Vector3 ahead = path[static_cast<size_t>(i) + 1] - transform().Position();
        ahead.y = 0;
        // Straight above or below there is no heading to take; keep the one being approached.
        if (math::SqrMagnitude(ahead) < 1e-8f) return;
        targetQ = math::LookRotation(ahead);
    };
    moveTween = tween::DOPath(transform(), path, speed, tween::PathType::Linear, 10)
                    .SetSpeedBased()
                    .SetEase(tween::Ease::Linear)
                    .OnWaypointChange(std::move(onWaypoint));
}
