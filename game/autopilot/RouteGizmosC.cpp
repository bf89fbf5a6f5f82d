/*
 * Draws the debug view of the climb once per frame from the live state of the lands, the player
 * and the autopilot, and changes none of them. When debug drawing is on, LateUpdate runs three
 * passes in turn: the routes, the player's probes and the pilot's heading. They don't depend on
 * each other's results, and a pass whose objects are missing returns quietly. The drawing colour
 * is shared static state, so each pass sets its own before it draws.
 */
#include "game/autopilot/RouteGizmosC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Gizmos.h"
#include "game/autopilot/AutopilotC.h"
#include "game/autopilot/RouteHintC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/PlayerC.h"
#include "game/player/PlayerMoveConfigsC.h"

using engine::Gizmos;
using engine::Vector3;

namespace {

// The switch covers the whole enum, so the white at the end is reached only by a value outside it,
// which then looks like a Walk.
engine::Color ActionColor(RouteAction action) {
    switch (action) {
    case RouteAction::Walk: return {1.0f, 1.0f, 1.0f, 1};
    case RouteAction::Jump: return {1.0f, 0.85f, 0.1f, 1};
    case RouteAction::Climb: return {1.0f, 0.45f, 0.15f, 1};
    case RouteAction::Wait: return {0.4f, 0.7f, 1.0f, 1};
    case RouteAction::Ride: return {0.8f, 0.4f, 1.0f, 1};
    }
    return engine::Color::White();
}

} // namespace

void RouteGizmosC::LateUpdate() {
    if (!Gizmos::Enabled()) return;
    DrawRoutes();
    DrawProbes();
    DrawHeading();
}

void RouteGizmosC::DrawRoutes() const {
    LandManagerC* lands = LandManagerC::Ins();
    if (!lands) return;
    for (const auto& land : lands->lands) {
        if (!land) continue;
        const RouteHintC* route = RouteHintC::Of(land->gameObject());
        if (!route || route->Waypoints.empty()) continue;
        // The first waypoint has no predecessor, so its line starts where the player is put down
        // on the land. Later lines start at the waypoint before.
        Vector3 previous = land->PlayerStartPosition().Position();
        for (size_t i = 0; i < route->Waypoints.size(); ++i) {
            const RouteWaypoint& w = route->Waypoints[i];
            Vector3 point = route->WorldPosition(land->gameObject(), i);
            Gizmos::color = ActionColor(w.Action);
            Gizmos::DrawLine(previous + Vector3(0, 0.05f, 0), point + Vector3(0, 0.05f, 0));
            Gizmos::DrawCross(point + Vector3(0, 0.05f, 0), 0.4f);
            // The 0.6 m radius equals the horizontal distance within which a Jump counts as
            // reached.
            if (w.Action == RouteAction::Jump) Gizmos::DrawWireCircle(point, engine::math::Up, 0.6f);
            if (w.Action == RouteAction::Wait) Gizmos::DrawWireSphere(point + Vector3(0, 0.5f, 0), 0.3f);
            previous = point;
        }
    }
}

void RouteGizmosC::DrawProbes() const {
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    if (!player || !player->moveConfigs) return;
    const PlayerMoveConfigsC& c = *player->moveConfigs;
    const Vector3 p = player->transform().Position();
    // The ground probe: a sphere swept down from just above the feet.
    Vector3 start = p + Vector3(0, c.GroundCheckRadius + c.GroundCheckOffset, 0);
    // The colour is the player's own grounded result, not a second test made here.
    Gizmos::color = player->IsGrounded() ? engine::Color{0.3f, 1.0f, 0.3f, 1} : engine::Color{1.0f, 0.3f, 0.3f, 1};
    // Shows the sphere at the full length of the sweep, not where it touched something. Its lowest
    // point ends at GroundCheckOffset minus GroundCheckDistance from the feet: an offset of 0.1
    // and a distance of 0.3 put it 0.2 m below them.
    Gizmos::DrawWireSphere(start - Vector3(0, c.GroundCheckDistance, 0), c.GroundCheckRadius);
    Gizmos::DrawLine(start, start - Vector3(0, c.GroundCheckDistance, 0));
    // The ledge probes: two thin sweeps down ahead of the hands.
    const ClimbConfig& climb = c.ClimbConfig;
    Vector3 forward = player->graphic ? player->graphic->transform().Forward() : player->transform().Forward();
    // Forward along +Z crossed with up (+Y) gives -X. A forward that points straight up or down
    // gives a zero vector, which the length check keeps from being divided by zero.
    Vector3 left = glm::cross(forward, engine::math::Up);
    if (engine::math::Magnitude(left) > 1e-5f) left = left / engine::math::Magnitude(left);
    Vector3 ledge = p + forward * climb.RaycastZ + Vector3(0, climb.RaycastHeight, 0);
    Gizmos::color = {1.0f, 0.5f, 0.9f, 1};
    // One probe for each hand, HandDistance to either side of the centre line, so the two stand
    // twice that far apart.
    for (float side : {1.0f, -1.0f}) {
        Vector3 from = ledge + left * climb.HandDistance * side;
        Gizmos::DrawLine(from, from - Vector3(0, climb.RaycastDistance, 0));
        Gizmos::DrawWireSphere(from - Vector3(0, climb.RaycastDistance, 0), climb.RaycastRadius);
    }
}

void RouteGizmosC::DrawHeading() const {
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    AutopilotC* pilot = engine::Scene::Active().FindObjectOfType<AutopilotC>();
    if (!player || !pilot) return;
    std::optional<Vector3> heading = pilot->Heading();
    // The pilot may have no heading, and then no line or sphere is drawn.
    if (!heading) return;
    Gizmos::color = {1.0f, 0.2f, 0.8f, 1};
    Vector3 from = player->transform().Position() + Vector3(0, 1, 0);
    Gizmos::DrawLine(from, *heading + Vector3(0, 0.1f, 0));
    Gizmos::DrawWireSphere(*heading + Vector3(0, 0.1f, 0), 0.25f);
}
