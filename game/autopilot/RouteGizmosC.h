// Debug drawing of how the course is climbed, while the engine's debug drawing is on (F4): each
// loaded land's route hints (a line through the waypoints, coloured by action, with a marker at
// each), the player's ground and ledge probes, and where the autopilot is heading.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

class RouteGizmosC : public engine::Component {
public:
    // After the player and the autopilot have moved.
    static constexpr int ExecutionOrder = 300;

    void LateUpdate() override;

private:
    void DrawRoutes() const;
    void DrawProbes() const;
    void DrawHeading() const;
};
ENGINE_SERIALIZABLE(RouteGizmosC);
