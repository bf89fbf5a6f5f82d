// Plays the game by itself: climbs each land along its route hints, land after land, and walks
// through the last land's gate or portal into the next world. It steers only with what a
// player's thumbs give (VirtualThumbs: the joystick, the camera drag, the jump button, taps on
// pop-ups), re-steers every frame, stands still while a lift or ship carries it, hops over what
// blocks a walk, goes back to an earlier waypoint after a fall or a stall and tries again, and
// gives up on a land with one log line when the land's time is out.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/autopilot/RouteHintC.h"
#include "game/autopilot/VirtualThumbs.h"

#include <optional>
#include <string>
#include <vector>

class LandC;
class LandManagerC;
class PlayerC;
class WorldDatasC;

class AutopilotC : public engine::Component {
public:
    // After the player has moved this frame: what it decides is seen in the next frame, as a
    // thumb's touch would be.
    static constexpr int ExecutionOrder = 200;

    enum class State { Climbing, ToPortal, Climbed, GaveUp };

    // Only this land (its `ID`), then stop; empty: the whole course from the standing land on.
    std::string onlyLand;
    // Stop after the last land of the world instead of walking into its portal.
    bool onlyThisWorld = false;
    // Time allowed on one land before giving up, as a multiple of its route's walking time.
    float patience = 6;
    // Falls and stalls retried on one land before giving up.
    int maxRetries = 8;
    // Take the game's offers as a keen player does: a gift's get button (a rewarded advert)
    // before its close button.
    bool takeOffers = false;

    State CurrentState() const { return state; }
    // Lands whose route was followed to its end, in order, by `ID`.
    const std::vector<std::string>& LandsClimbed() const { return landsClimbed; }
    // Lands whose checkpoint the player reached, in order, by `ID`.
    const std::vector<std::string>& CheckpointsReached() const { return checkpoints; }
    // Hard landings on lands whose route does not allow them.
    int UnplannedHardLandings() const { return unplannedHardLandings; }
    // Seconds of game time the last land took (or has taken so far).
    float LandTime() const { return landTime; }
    const std::string& GiveUpReason() const { return giveUpReason; }
    // Where the pilot is heading now (the waypoint or the gate), for debug drawing.
    std::optional<engine::Vector3> Heading() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Target {
        engine::Vector3 position{0, 0, 0};
        RouteAction action = RouteAction::Walk;
    };
    // Where the player stands this frame against the waypoint being followed.
    struct Progress {
        engine::Vector3 position;
        Target target;
        float horizontal = 0; // metres to the target on the ground plane
        float dy = 0;         // metres above the target
        bool standing = false;
        // Standing within `near` metres of the target and `level` metres of its height.
        bool Arrived(float near, float level) const;
    };

    bool HandlePopups();
    void PickLand(LandManagerC& lands);
    void BeginLand(LandC* next);
    // One frame of the route: checks for a fall, a stall or the land's time, then takes the step
    // its waypoint's action asks for.
    void FollowRoute(PlayerC& player);
    void Walk(const PlayerC& player, const Progress& step, const RouteHintC& route);
    void Wait(const PlayerC& player, const Progress& step, float seconds);
    void Jump(const PlayerC& player, const Progress& step);
    void Climb(const PlayerC& player, const Progress& step);
    void Ride(const PlayerC& player, const Progress& step);
    void HeadForPortal(PlayerC& player);
    // The way out of the last land toward the catalogue's next world: a gate naming it, else a
    // portal onward; none when the course ends here.
    engine::Transform* ExitGate() const;
    void FinishLand();
    void NextWaypoint(const engine::Vector3& reachedAt);
    void Retry(PlayerC& player, const char* why);
    // Whether the player stands on something that moves (or moved a moment ago).
    bool CarrierMoving(const PlayerC& player);
    // Pushing on the ground without getting nearer for `patienceSeconds`: a hop over what is in
    // the way (a kerb, a bomb on its pad), as a player would.
    void HopWhenStuck(bool standing, float horizontal, float patienceSeconds);
    void GiveUp(const std::string& why);
    // Steers toward `target` on the ground plane, slowing within `slowRadius` metres.
    void SteerTo(const PlayerC& player, const engine::Vector3& target, float slowRadius);
    void TurnCameraToward(const PlayerC& player, const engine::Vector3& target);
    const RouteHintC* Route() const;
    Target CurrentTarget() const;
    float WaypointTimeLimit(const engine::Vector3& from) const;
    std::string Where(const PlayerC& player) const;

    VirtualThumbs thumbs;
    State state = State::Climbing;
    engine::Ref<LandC> land;
    WorldDatasC* world = nullptr;
    size_t waypoint = 0;
    bool walkFirst = false; // after a retry: walk to the waypoint, whatever its action
    engine::Vector3 lastReached{0, 0, 0};
    float waypointTime = 0;
    float waypointLimit = 0;
    float landTime = 0;
    float landLimit = 0;
    float waitTime = 0;
    float jumpTime = 0;
    bool jumped = false;
    bool airborne = false;
    bool turningCamera = false;
    float stallTime = 0;
    float bestDistance = 0;
    int retries = 0;
    engine::Ref<engine::Collider> carrier;
    engine::Vector3 carrierAt{0, 0, 0};
    float carrierStill = 0;
    float popupCooldown = 0;
    static constexpr float kPopupScanInterval = 0.1f; // seconds of real time
    float popupScanWait = kPopupScanInterval;
    bool popupSeen = false;
    float popupTime = 0; // real seconds the same pop-up has been tapped at
    std::vector<std::string> landsClimbed;
    std::vector<std::string> checkpoints;
    int unplannedHardLandings = 0;
    std::string giveUpReason;
    engine::EventToken deadToken;
    engine::EventToken reachToken;
};
ENGINE_SERIALIZABLE(AutopilotC);
