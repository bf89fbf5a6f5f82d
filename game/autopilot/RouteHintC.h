// How a land is climbed, written by the land's author for the autopilot: an ordered list of
// waypoints, each with the action that reaches it. It sits on the land template's root object or
// on a child named "Route" and does nothing in the game itself.
//
// Positions are in the land root's local space (the template's own coordinates). Actions:
//   "Walk"   walk to Position; reached within 0.4 m horizontally while grounded.
//   "Jump"   press jump at once and steer toward Position in the air; reached when grounded
//            within 0.6 m horizontally and 0.5 m vertically.
//   "Climb"  walk at the wall toward Position (the ledge grab happens by itself); reached when
//            standing near Position.
//   "Wait"   walk to Position, then stand there for Seconds.
//   "Ride"   no input until carried near Position (a lift, ship or spring).
// The last waypoint stands at the land's checkpoint.
//
// Optional per waypoint: "Timeout", the seconds allowed to reach it before the autopilot retries
// from an earlier waypoint (0: worked out from the distance at walking speed).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <array>
#include <utility>
#include <vector>

enum class RouteAction { Walk = 0, Jump = 1, Climb = 2, Wait = 3, Ride = 4 };
inline const auto& EnumNames(RouteAction) {
    static constexpr std::pair<const char*, RouteAction> names[] = {{"Walk", RouteAction::Walk},
                                                                    {"Jump", RouteAction::Jump},
                                                                    {"Climb", RouteAction::Climb},
                                                                    {"Wait", RouteAction::Wait},
                                                                    {"Ride", RouteAction::Ride}};
    return names;
}

struct RouteWaypoint {
    engine::Vector3 Position{0, 0, 0};
    RouteAction Action = RouteAction::Walk;
    float Seconds = 0; // "Wait" only
    float Timeout = 0; // 0: from the distance at walking speed

    static void Describe(engine::FieldList& f) {
        f.field("Position", &RouteWaypoint::Position).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("Action", &RouteWaypoint::Action)
            .field("Seconds", &RouteWaypoint::Seconds).Range(0, engine::MaxContentSeconds)
            .field("Timeout", &RouteWaypoint::Timeout).Range(0, engine::MaxContentSeconds);
    }
};

class RouteHintC : public engine::Component {
public:
    // A hard landing on the way is part of the route (a drop meant to be taken).
    bool HardLandingAllowed = false;
    std::vector<RouteWaypoint> Waypoints;

    // The route of a land: on its root object, or else on its child named "Route".
    static const RouteHintC* Of(const engine::GameObject& landRoot);
    // A waypoint's position in the world, through the land root's transform.
    engine::Vector3 WorldPosition(const engine::GameObject& landRoot, size_t index) const;
    // Length of the route in metres from `from` through every waypoint, in world space.
    float Length(const engine::GameObject& landRoot, const engine::Vector3& from) const;

    static void Describe(engine::FieldList& f) {
        f.field("HardLandingAllowed", &RouteHintC::HardLandingAllowed).field("Waypoints", &RouteHintC::Waypoints);
    }
};
ENGINE_SERIALIZABLE(RouteHintC);
