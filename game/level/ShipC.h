// A ship: once the player steps aboard it sails its route of move points at `speed`, turning its
// bow (yaw only) toward the next point at each point it passes, and stays at the last point
// until it is reset. Its own collider is off while it sails.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/level/TransporterC.h"

#include <vector>

class ShipC : public TransporterC {
public:
    float speed = 5;         // metres per second along the route
    float rotationSpeed = 2; // share of the remaining turn made per second
    engine::Ref<engine::GameObject> movePointParent;
    // The route; the first point is where the ship waits. Read on every reset and departure, so
    // the points must not be children of the ship.
    std::vector<engine::Ref<engine::GameObject>> movePoints;
    engine::tween::Tween moveTween;
    engine::Quaternion targetQ{1, 0, 0, 0}; // the heading being approached
    engine::Ref<engine::Collider> _collider;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ResetPosition() override;
    void Go() override;
    // Jumps to path[0], then sails through the points in order.
    void Move(std::vector<engine::Vector3> path);

    static void Describe(engine::FieldList& f) {
        TransporterC::Describe(f);
        f.field("speed", &ShipC::speed).Range(0, engine::math::WorldExtent)
            .field("rotationSpeed", &ShipC::rotationSpeed).Range(0, 100000)
            .field("movePointParent", &ShipC::movePointParent)
            .field("movePoints", &ShipC::movePoints);
    }
};
ENGINE_SERIALIZABLE(ShipC);
