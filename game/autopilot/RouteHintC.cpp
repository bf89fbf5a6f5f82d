/*
 * Finds the route of a land and turns its waypoints from the land's local space into world
 * positions and a length.
 */
#include "game/autopilot/RouteHintC.h"

#include "engine/core/GameObject.h"

const RouteHintC* RouteHintC::Of(const engine::GameObject& landRoot) {
    if (const auto* route = landRoot.GetComponent<RouteHintC>()) return route;
    if (engine::Transform* child = landRoot.transform().Find("Route")) return child->gameObject().GetComponent<RouteHintC>();
    return nullptr;
}

engine::Vector3 RouteHintC::WorldPosition(const engine::GameObject& landRoot, size_t index) const {
    // `at` checks the index and throws when it is out of range.
    return landRoot.transform().TransformPoint(Waypoints.at(index).Position);
}

// Sums the straight legs from `from` through the waypoints in order; an empty route gives 0.
float RouteHintC::Length(const engine::GameObject& landRoot, const engine::Vector3& from) const {
    float length = 0;
    engine::Vector3 previous = from;
    for (size_t i = 0; i < Waypoints.size(); ++i) {
        engine::Vector3 next = WorldPosition(landRoot, i);
        length += engine::math::Distance(previous, next);
        previous = next;
    }
    return length;
}
