/*
 * Turns the moving-collider mark on and off, setting the flag first so it is current when
 * MoversChanged runs.
 */
#include "engine/physics/Kinematic.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Kinematic::OnEnable() {
    marking.on = true;
    PhysicsWorld::Instance().MoversChanged(gameObject());
}

void Kinematic::OnDisable() {
    marking.on = false;
    PhysicsWorld::Instance().MoversChanged(gameObject());
}

} // namespace engine
