/*
 * Plays the game by itself: each frame it turns the route hints of the current land into thumb
 * moves on the play screen. Update first clears pop-ups, then picks a land when the world has
 * changed or none is set, runs the clocks, and either follows the route or heads for the gate.
 * FollowRoute handles one waypoint at a time: NextWaypoint moves on, Retry goes back, and
 * FinishLand starts the next land, heads for the exit gate or ends the climb. The step handlers
 * share the jump, wait and stall fields, so these must be reset whenever the waypoint changes.
 */
#include "game/autopilot/AutopilotC.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/services/HouseAdvertScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/GUIController.h"
#include "game/data/LandDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/flow/PortalGateC.h"
#include "game/flow/SelectWorldGateC.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/PlayerC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Time;
using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

namespace {

constexpr float WalkingSpeed = 5; // m/s, the shipped walking speed the time limits are made of
constexpr float OfferPatience = 12; // seconds of tapping an offer's get button before closing it

// Distance on the ground plane only; height is judged apart, so that a player right under a ledge
// is not taken for one standing on it.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string Point(const Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// Gives the action's name for log lines, or "?" for a value the enum's name table does not hold.
const char* ActionName(RouteAction action) {
    for (const auto& [name, value] : EnumNames(action))
        if (value == action) return name;
    return "?";
}

LandManagerC* Lands() { return LandManagerC::Ins(); }

// Null while there is no gameplay manager, so callers must check the result before use.
PlayerC* ThePlayer() { return GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr; }

// The button a player would press to get a pop-up out of the way, on the top-most screen: its
// get button first when taking offers (a gift's rewarded advert). While a full-screen advert is
// up nothing under it can be touched: its close button, once it shows, is the only one, and
// until then `waiting` is set.
engine::Button* PopupButton(std::string& screen, bool takeOffer, bool& waiting) {
    waiting = false;
    engine::Button* best = nullptr;
    int bestOrder = 0;
    // Canvases and adverts by their type, not by a cast of every component of every object.
    const engine::ComponentType& canvasType = engine::ComponentTypeOf<engine::Canvas>();
    const engine::ComponentType& advertType = engine::ComponentTypeOf<engine::HouseAdvertScreen>();
    for (const auto& object : engine::Scene::Active().Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        engine::Canvas* canvas = nullptr;
        engine::HouseAdvertScreen* advert = nullptr;
        for (const auto& c : object->Components()) {
            if (c->IsDestroyQueued()) continue;
            if (&c->Type() == &canvasType) canvas = static_cast<engine::Canvas*>(c.get());
            else if (&c->Type() == &advertType) advert = static_cast<engine::HouseAdvertScreen*>(c.get());
        }
        // An advert ends the search at once and overrides a button already found on a canvas,
        // whatever the sorting orders. A close button that is missing, hidden or not interactable
        // counts as waiting.
        if (advert) {
            engine::Button* close = advert->closeButton.Get();
            waiting = !(close && close->gameObject().ActiveInHierarchy() && close->IsInteractable());
            screen = object->Name();
            return waiting ? nullptr : close;
        }
        // A canvas replaces the best one only with a higher sorting order, so on a tie the first
        // found stays. The order is recorded only when a usable button is found: a top canvas
        // without one does not hide the button of a canvas below it.
        if (!canvas || (best && canvas->sortingOrder <= bestOrder)) continue;
        // The order of the names is the order of preference within one canvas. With offers
        // declined, "Get" is skipped and the same screen yields its "Continue", "Close" or "Ok"
        // instead.
        for (const char* name : {"Get", "Continue", "Close", "Ok"}) {
            if (!takeOffer && std::string(name) == "Get") continue;
            engine::Transform* found = object->transform().FindInDescendants(name);
            auto* button = found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
            if (button && found->gameObject().ActiveInHierarchy() && button->IsInteractable()) {
                best = button;
                bestOrder = canvas->sortingOrder;
                screen = object->Name();
                break;
            }
        }
    }
    return best;
}

// The controls are on the play screen; before it shows (the loading screen) there is nothing to touch.
bool PlayScreenShowing() {
    auto* controller = KeloExtension::GUI::GUIController::Ins();
    if (!controller) return false;
    auto it = controller->instantiatedGUIs.find("PlayGUIC");
    return it != controller->instantiatedGUIs.end() && it->second && it->second->gameObject().ActiveInHierarchy();
}

} // namespace

// Both handlers capture this object, so their tokens are kept and given back in OnDestroy; a
// handler left subscribed would be called on a destroyed object.
void AutopilotC::Awake() {
    deadToken = PlayerC::OnDead.Subscribe([this] {
        const RouteHintC* route = Route();
        // Some routes allow a hard landing on purpose; those are not counted.
        if (route && route->HardLandingAllowed) return;
        ++unplannedHardLandings;
        engine::Log::Warning("autopilot: hard landing on land " + (land && land->Data() ? land->Data()->ID : std::string("?")));
    });
    reachToken = DataAnalytics::OnLogEvent.Subscribe(
        [this](const std::string& name, const std::string&, const std::string& value) {
            // Each land value is recorded once, in the order first reached, even if the event is
            // logged again after a fall.
            if (name == "reach_land" && std::find(checkpoints.begin(), checkpoints.end(), value) == checkpoints.end())
                checkpoints.push_back(value);
        });
}

// Once disabled, Update no longer runs to lift the thumbs, so whatever is held must be let go
// here.
void AutopilotC::OnDisable() { thumbs.ReleaseAll(); }

void AutopilotC::OnDestroy() {
    PlayerC::OnDead.Unsubscribe(deadToken);
    DataAnalytics::OnLogEvent.Unsubscribe(reachToken);
}

// Where the autopilot is bound for now: the gate after the last land, otherwise the current
// waypoint. Empty when it is climbing no route, has finished or has given up.
std::optional<Vector3> AutopilotC::Heading() const {
    if (state == State::ToPortal) {
        if (engine::Transform* gate = ExitGate()) return gate->Position();
        return std::nullopt;
    }
    const RouteHintC* route = Route();
    if (state != State::Climbing || !route || waypoint >= route->Waypoints.size()) return std::nullopt;
    return CurrentTarget().position;
}

const RouteHintC* AutopilotC::Route() const { return land ? RouteHintC::Of(land->gameObject()) : nullptr; }

// The order of the checks matters. Pop-ups come before the time scale test, so they are tapped
// away even while the game is paused, and the clocks below advance only on frames that reach the
// steering, so neither a pop-up nor a pause uses up a land's time limit.
void AutopilotC::Update() {
    LandManagerC* lands = Lands();
    PlayerC* player = ThePlayer();
    if (!lands || !player || !lands->IsInitilized()) {
        thumbs.ReleaseAll();
        return;
    }
    // Pop-ups are closed whatever else goes on, even once the climb is over.
    if (HandlePopups()) {
        thumbs.EndFrame();
        return;
    }
    if (state == State::Climbed || state == State::GaveUp || Time::TimeScale() <= 0 || !player->IsActivated() ||
        !PlayScreenShowing()) {
        thumbs.ReleaseAll();
        return;
    }
    // A portal changes the current world, which is how the walk to the gate ends: PickLand drops
    // the old land and BeginLand sets the state back to climbing. While no land is found, this
    // runs again on each later frame.
    if (lands->currentWorld != world || !land) {
        PickLand(*lands);
        if (!land) {
            thumbs.ReleaseAll();
            return;
        }
    }
    float dt = Time::DeltaTime();
    landTime += dt;
    waypointTime += dt;
    if (state == State::ToPortal) HeadForPortal(*player);
    else FollowRoute(*player);
    thumbs.EndFrame();
}

// Chooses the land to start on. With onlyLand set, only a land that answers to that ID will do;
// otherwise it is the one the player stands on. If neither is found, land stays null and Update
// tries again.
void AutopilotC::PickLand(LandManagerC& lands) {
    world = lands.currentWorld;
    land = nullptr;
    LandC* next = nullptr;
    if (!onlyLand.empty()) {
        LandC* found = lands.GetLand(onlyLand);
        next = found && found->IsMine(onlyLand) ? found : nullptr;
    } else if (LandDataC* standing = lands.StandingLand()) {
        // After a portal the standing land is still the old world's: that finds the first land.
        next = lands.GetLand(standing->ID);
    }
    if (next) BeginLand(next);
}

// Returns true while a pop-up or advert has the screen, which makes Update skip all steering. It
// counts unscaled time, so it goes on working at a time scale of 0.
bool AutopilotC::HandlePopups() {
    popupCooldown -= Time::UnscaledDeltaTime();
    // Ten looks a second are quick enough for a thumb, at any frame rate.
    popupScanWait -= Time::UnscaledDeltaTime();
    // The interval applies only while nothing is showing. Once a pop-up has been seen the scan
    // runs each frame, so its end is noticed at once and the climb resumes.
    if (!popupSeen && popupScanWait > 0) return false;
    popupScanWait = kPopupScanInterval;
    std::string screen;
    bool waiting = false;
    // An offer whose advert does not come is given up after a while, as a player would.
    engine::Button* button = PopupButton(screen, takeOffers && popupTime < OfferPatience, waiting);
    // From here on, seen and not waiting means the button is not null, which the lines below rely
    // on.
    popupSeen = button != nullptr || waiting;
    if (!popupSeen) {
        popupTime = 0;
        return false;
    }
    // Centre the stick and stop the drag, or the player would keep walking behind the pop-up.
    thumbs.Steer({0, 0});
    thumbs.Drag({0, 0});
    if (waiting) return true;
    // Runs on from one pop-up to the next and returns to 0 only when a scan finds none. Time spent
    // waiting for an advert's close button is not counted.
    popupTime += Time::UnscaledDeltaTime();
    // True only on the frame that crosses 15 s, so the warning comes once: with frames of 0.1 s,
    // at the step from 14.95 to 15.05.
    if (popupTime > 15 && popupTime - Time::UnscaledDeltaTime() <= 15)
        engine::Log::Warning("autopilot: " + button->gameObject().Name() + " of " + screen +
                             " has not closed the screen in 15 s of tapping");
    if (popupCooldown <= 0 && !thumbs.Tapping()) {
        engine::Log::Debug("autopilot: tapping " + button->gameObject().Name() + " of " + screen);
        thumbs.Tap(engine::RectOf(button->gameObject()).PivotScreenPosition());
        popupCooldown = 0.4f;
    }
    return true;
}

// Starts a land from its first waypoint with fresh clocks and a fresh count of retries. A land
// without route hints ends the run.
void AutopilotC::BeginLand(LandC* next) {
    land = next;
    waypoint = 0;
    walkFirst = false;
    retries = 0;
    landTime = 0;
    state = State::Climbing;
    PlayerC* player = ThePlayer();
    lastReached = player ? player->transform().Position() : Vector3(0, 0, 0);
    const RouteHintC* route = Route();
    std::string id = next->Data() ? next->Data()->ID : next->gameObject().Name();
    if (!route || route->Waypoints.empty()) {
        GiveUp("land " + id + " has no route hints");
        return;
    }
    // The land's limit is the walking time of the route plus the seconds its waypoints ask for,
    // times patience, and never under 20 s. For example, 50 m with 2 s of waits is 12 s, so a
    // patience of 3 gives 36 s.
    float seconds = route->Length(next->gameObject(), lastReached) / WalkingSpeed;
    for (const RouteWaypoint& w : route->Waypoints) seconds += w.Seconds;
    landLimit = std::max(20.0f, patience * seconds);
    waypointTime = 0;
    waypointLimit = WaypointTimeLimit(lastReached);
    jumped = airborne = false;
    waitTime = stallTime = 0;
    bestDistance = 1e9f;
    engine::Log::Info("autopilot: climbing land " + id + " (" + std::to_string(route->Waypoints.size()) + " waypoints)");
}

// The waypoint being headed for and how to get there. While walkFirst is set its own action is put
// aside and it is simply walked to, as after a retry or a jump that landed beside the mark. Past
// the end of the route the result is a default Target.
AutopilotC::Target AutopilotC::CurrentTarget() const {
    const RouteHintC* route = Route();
    Target target;
    if (!route || waypoint >= route->Waypoints.size()) return target;
    target.position = route->WorldPosition(land->gameObject(), waypoint);
    target.action = walkFirst ? RouteAction::Walk : route->Waypoints[waypoint].Action;
    return target;
}

// A waypoint's own Timeout wins over the estimate from distance. Without one, a point 10 m away
// gets 4 + 2.5 * 10 / 5 = 9 s, plus the waypoint's Seconds in either case.
float AutopilotC::WaypointTimeLimit(const Vector3& from) const {
    const RouteHintC* route = Route();
    if (!route || waypoint >= route->Waypoints.size()) return 10;
    const RouteWaypoint& w = route->Waypoints[waypoint];
    if (w.Timeout > 0) return w.Timeout + w.Seconds;
    return 4 + 2.5f * math::Distance(from, route->WorldPosition(land->gameObject(), waypoint)) / WalkingSpeed + w.Seconds;
}

// Moves on to the next waypoint and clears all that the last step left behind. After the last
// waypoint it calls FinishLand, which may already begin another land, so callers must not use
// their step or route data after this call.
void AutopilotC::NextWaypoint(const Vector3& reachedAt) {
    lastReached = reachedAt;
    if (walkFirst) {
        walkFirst = false; // now at the waypoint: carry on with the step after it
    }
    ++waypoint;
    waypointTime = 0;
    waypointLimit = WaypointTimeLimit(reachedAt);
    jumped = airborne = false;
    waitTime = stallTime = 0;
    bestDistance = 1e9f;
    const RouteHintC* route = Route();
    if (route && waypoint >= route->Waypoints.size()) FinishLand();
}

void AutopilotC::FinishLand() {
    std::string id = land->Data() ? land->Data()->ID : land->gameObject().Name();
    landsClimbed.push_back(id);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", landTime);
    engine::Log::Info("autopilot: climbed land " + id + " in " + seconds + " s");
    thumbs.Steer({0, 0});
    if (!onlyLand.empty()) {
        state = State::Climbed;
        return;
    }
    LandManagerC* lands = Lands();
    auto& all = lands->lands;
    // The next land is the one after this in the manager's list. A land that is last, not in the
    // list, or followed by an empty reference goes on to the choices below.
    auto at = std::find_if(all.begin(), all.end(), [&](const engine::Ref<LandC>& l) { return l.Get() == land.Get(); });
    if (at != all.end() && at + 1 != all.end() && *(at + 1)) {
        BeginLand((at + 1)->Get());
        return;
    }
    if (onlyThisWorld) {
        state = State::Climbed;
        engine::Log::Info("autopilot: the world is climbed");
        return;
    }
    // The state stays tied to this land: ExitGate looks for the gate among its children.
    // waypointTime now times the walk to the gate.
    if (ExitGate()) {
        state = State::ToPortal;
        waypointTime = 0;
        engine::Log::Info("autopilot: to the gate of land " + id);
        return;
    }
    state = State::Climbed;
    engine::Log::Info("autopilot: the course is climbed");
}

// Picks the way out of the current land, in order of preference: a Next portal to the catalogue's
// next world, a select-world gate to that world, then any Next portal that has a destination. Null
// means there is no way on, which FinishLand takes as the end of the course.
engine::Transform* AutopilotC::ExitGate() const {
    if (!land) return nullptr;
    // The catalogue's next world is the way up; a portal onward will do when no gate names it.
    WorldDatasC* next = nullptr;
    if (ListWorldDataC* worlds = DataManagerC::Ins() ? DataManagerC::Ins()->Worlds() : nullptr) {
        auto at = std::find(worlds->Datas.begin(), worlds->Datas.end(), world);
        if (at != worlds->Datas.end() && at + 1 != worlds->Datas.end()) next = *(at + 1);
    }
    engine::Transform* onward = nullptr;
    for (auto* portal : land->gameObject().GetComponentsInChildren<PortalGateC>()) {
        if (portal->type != PortalGateType::Next || !portal->destinationWorld) continue;
        if (portal->destinationWorld == next) return &portal->transform();
        // Only a fallback; with several such portals the last one found is kept.
        onward = &portal->transform();
    }
    for (auto* gate : land->gameObject().GetComponentsInChildren<SelectWorldGateC>())
        if (next && gate->destinationWorld == next) return &gate->transform();
    return onward;
}

void AutopilotC::HeadForPortal(PlayerC& player) {
    engine::Transform* gate = ExitGate();
    if (!gate) {
        GiveUp("the gate out of the world is gone");
        return;
    }
    if (waypointTime > 30) {
        GiveUp("the gate out of the world was not reached in 30 s");
        return;
    }
    // Into the gate: the world changes behind it, which starts the next world's first land.
    Vector3 target = gate->Position();
    // So small a slow radius keeps the stick at full strength right into the gate.
    SteerTo(player, target, 0.01f);
    TurnCameraToward(player, target);
}

// Pushes the stick toward the target, easing off inside slowRadius. With a radius of 0.8 m, a
// target 0.4 m away gets half strength, and below 0.24 m the strength stays at 0.3 so the player
// does not stop short. Within 5 cm the stick is centred, which also avoids dividing by a distance
// near zero.
void AutopilotC::SteerTo(const PlayerC& player, const Vector3& target, float slowRadius) {
    Vector3 position = player.transform().Position();
    Vector3 to{target.x - position.x, 0, target.z - position.z};
    float distance = math::Magnitude(to);
    if (distance < 0.05f) {
        thumbs.Steer({0, 0});
        return;
    }
    float yaw = player._mcamera ? player._mcamera->transform().EulerAngles().y : 0.0f;
    // The stick is read relative to the camera's heading: undo it.
    Vector3 local = math::Inverse(math::Euler(0, yaw, 0)) * (to / distance);
    float strength = std::clamp(distance / std::max(slowRadius, 0.01f), 0.3f, 1.0f);
    thumbs.Steer(Vector2(local.x, local.z) * strength);
}

// Drags the view round until it faces the target. Close to the target the bearing swings with each
// small step, so within 1.5 m the view is left alone.
void AutopilotC::TurnCameraToward(const PlayerC& player, const Vector3& target) {
    CameraControllerC* camera = player.CamFollow();
    Vector3 position = player.transform().Position();
    if (!camera || !player._mcamera || Horizontal(position, target) < 1.5f) {
        thumbs.Drag({0, 0});
        turningCamera = false;
        return;
    }
    Vector3 to{target.x - position.x, 0, target.z - position.z};
    float yaw = player._mcamera->transform().EulerAngles().y;
    Vector3 local = math::Inverse(math::Euler(0, yaw, 0)) * to;
    float error = math::Rad2Deg * std::atan2(local.x, local.z);
    // Turn the view only for a real change of heading, and then all the way.
    if (std::abs(error) > 35) turningCamera = true;
    // The two thresholds keep the view from jittering: a turn starts above 35 degrees and goes on
    // until under 4. An error of 20 degrees thus continues a turn but does not begin one.
    if (std::abs(error) < 4) turningCamera = false;
    if (!turningCamera || camera->rotateStrength <= 0) {
        thumbs.Drag({0, 0});
        return;
    }
    // The drag is in proportion to the error and inverse to the camera's strength, at most 24
    // pixels a frame: 40 degrees at a strength of 0.5 gives 12. The test above keeps a strength of
    // 0 out of the division.
    float pixels = std::clamp(error * 0.15f / camera->rotateStrength, -24.0f, 24.0f);
    thumbs.Drag({pixels, 0});
}

// Runs one frame of the current step. The limits are tested first: out of time for the land ends
// the run, while a fall or a slow waypoint costs a retry.
void AutopilotC::FollowRoute(PlayerC& player) {
    const RouteHintC* route = Route();
    if (!route || waypoint >= route->Waypoints.size()) return;
    if (landTime > landLimit) {
        GiveUp("out of time");
        return;
    }
    const Target target = CurrentTarget();
    const Vector3 position = player.transform().Position();
    // The last field, standing, is stricter than grounded: a player who hangs, climbs or is
    // starting a jump does not count. The height difference is positive when the player is above
    // the target.
    const Progress step{position, target, Horizontal(position, target.position), position.y - target.position.y,
                        player.IsGrounded() && !player.IsClimbing() && !player.IsJumping()};

    // A fall: standing well below both ends of the step being taken.
    if (step.standing && position.y < std::min(lastReached.y, target.position.y) - 1.0f) {
        Retry(player, "fell");
        return;
    }
    if (waypointTime > waypointLimit) {
        Retry(player, "stalled");
        return;
    }
    // Ride is left out because it stops the drag itself.
    if (target.action != RouteAction::Ride) TurnCameraToward(player, target.position);

    switch (target.action) {
    case RouteAction::Walk: Walk(player, step, *route); break;
    case RouteAction::Wait: Wait(player, step, route->Waypoints[waypoint].Seconds); break;
    case RouteAction::Jump: Jump(player, step); break;
    case RouteAction::Climb: Climb(player, step); break;
    case RouteAction::Ride: Ride(player, step); break;
    }
}

// Near enough on the ground plane, level enough, and standing; passing over the point in the air
// is not arriving.
bool AutopilotC::Progress::Arrived(float near, float level) const { return standing && horizontal < near && std::abs(dy) < level; }

void AutopilotC::Walk(const PlayerC& player, const Progress& step, const RouteHintC& route) {
    // A walk to a take-off point keeps the stick pushed through it, for a running jump.
    const bool runUp = !walkFirst && waypoint + 1 < route.Waypoints.size() && route.Waypoints[waypoint + 1].Action == RouteAction::Jump;
    SteerTo(player, step.target.position, runUp ? 0.01f : 0.8f);
    if (step.Arrived(0.4f, 1.0f)) NextWaypoint(step.position);
    else HopWhenStuck(step.standing, step.horizontal, 0.6f);
}

void AutopilotC::Wait(const PlayerC& player, const Progress& step, float seconds) {
    // Arrival is tested only until the wait has begun. After that a nudge off the spot does not
    // send the player walking again or restart the count.
    if (waitTime <= 0 && !step.Arrived(0.4f, 1.0f)) {
        SteerTo(player, step.target.position, 0.8f);
        HopWhenStuck(step.standing, step.horizontal, 0.6f);
        return;
    }
    thumbs.Steer({0, 0});
    waitTime += Time::DeltaTime();
    if (waitTime >= seconds) NextWaypoint(step.position);
}

// Goes through three stages over several frames: press jump once standing, wait until the player
// has left the ground, then judge the landing. The jumped and airborne flags hold the stage
// between frames.
void AutopilotC::Jump(const PlayerC& player, const Progress& step) {
    // Slow only near the mark, so the jump carries onto the next ledge.
    SteerTo(player, step.target.position, 0.5f);
    if (!jumped) {
        if (step.standing) {
            thumbs.TapJump();
            jumped = true;
            jumpTime = 0;
        }
        return;
    }
    jumpTime += Time::DeltaTime();
    // Grabbing a ledge counts as having left the ground, so a jump that ends in a climb is judged
    // once the player stands again.
    if (!player.IsGrounded() || player.IsClimbing()) airborne = true;
    if (!airborne) {
        if (jumpTime > 0.4f) jumped = false; // the press was lost: press again
        return;
    }
    if (!step.standing) return;
    // Three outcomes on landing: on the mark, the step is done; 0.9 m off and 0.3 m low, the rest
    // is walked; 0.8 m low, it jumps again. A landing more than 1 m below both ends never gets
    // here, as FollowRoute has already made it a retry.
    if (step.horizontal < 0.6f && std::abs(step.dy) < 0.5f) NextWaypoint(step.position);
    else if (step.dy > -0.5f) walkFirst = true; // landed high enough: walk the rest
    else jumped = airborne = false;             // short: jump again from here
}

void AutopilotC::Climb(const PlayerC& player, const Progress& step) {
    SteerTo(player, step.target.position, 0.3f);
    if (step.Arrived(0.6f, 0.5f)) {
        NextWaypoint(step.position);
        return;
    }
    // Pressed against a wall that is not grabbed from the ground: a jump raises the hands.
    HopWhenStuck(step.standing, step.horizontal, 0.8f);
}

void AutopilotC::Ride(const PlayerC& player, const Progress& step) {
    // Carried by something moving (a lift, a ship): stand still and let it. Before boarding, in
    // the air after a spring, or once the carrier has stopped: steer toward the end.
    const bool carried = CarrierMoving(player);
    if (carried || step.horizontal <= 0.3f) {
        thumbs.Steer({0, 0});
    } else {
        SteerTo(player, step.target.position, 0.5f);
        HopWhenStuck(step.standing, step.horizontal, 0.6f);
    }
    thumbs.Drag({0, 0});
    // Does not ask for standing, so the ride can end while the player is still in the air after a
    // spring, as long as no jump is under way.
    if (step.horizontal < 1.0f && std::abs(step.dy) < 0.8f && !player.IsJumping()) NextWaypoint(step.position);
}

// Tells whether the player is being carried, remembering the collider underfoot and its place from
// one frame to the next. Leaving it forgets both the carrier and its still time.
bool AutopilotC::CarrierMoving(const PlayerC& player) {
    engine::RaycastHit hit;
    const Vector3 feet = player.transform().Position();
    engine::Collider* under = nullptr;
    // The ray starts 0.2 m above the feet, so as not to begin inside the floor, and reaches 0.4 m
    // below them.
    if (player.IsGrounded() && engine::Physics::Raycast(feet + Vector3(0, 0.2f, 0), math::Down, hit, 0.6f) && hit.collider &&
        hit.collider->IsMoving())
        under = hit.collider;
    if (!under) {
        carrier = nullptr;
        carrierStill = 0;
        return false;
    }
    const Vector3 at = under->transform().Position();
    if (carrier.Get() != under) {
        carrier = under;
        carrierAt = at;
        carrierStill = 0;
        return false; // just stepped on: boarding goes on until it moves
    }
    const bool moved = math::Distance(at, carrierAt) > 0.001f;
    carrierAt = at;
    carrierStill = moved ? 0 : carrierStill + Time::DeltaTime();
    // A carrier counts as moving for a moment after a stop, so a pause at a turn is ridden out.
    return carrierStill < 0.3f;
}

// Jumps when the player has stood without getting nearer for patienceSeconds. Only a gain of more
// than 5 cm on the best distance counts: from a best of 3.00 m, 2.97 is still a stall and 2.94 is
// progress. Time in the air or on a wall is not counted.
void AutopilotC::HopWhenStuck(bool standing, float horizontal, float patienceSeconds) {
    if (!standing) return;
    if (horizontal + 0.05f < bestDistance) {
        bestDistance = horizontal;
        stallTime = 0;
        return;
    }
    stallTime += Time::DeltaTime();
    if (stallTime > patienceSeconds) {
        thumbs.TapJump();
        stallTime = 0;
        // Forgetting the best distance gives the player a full new period after the hop, even if
        // it ended farther away.
        bestDistance = 1e9f;
    }
}

// Sends the player back along the route after a fall or a stall. Retries are counted over the
// whole land and its clock is not reset, so both still bound the run. With maxRetries at 3, the
// fourth failure gives up and reports "3 times".
void AutopilotC::Retry(PlayerC& player, const char* why) {
    const RouteHintC* route = Route();
    Vector3 position = player.transform().Position();
    if (++retries > maxRetries) {
        GiveUp(std::string(why) + " " + std::to_string(retries - 1) + " times");
        return;
    }
    // Back to the latest earlier waypoint on the player's own level; the first one if none.
    size_t back = 0;
    for (size_t i = std::min(waypoint, route->Waypoints.size()); i-- > 0;) {
        Vector3 p = route->WorldPosition(land->gameObject(), i);
        if (std::abs(p.y - position.y) < 0.6f) {
            back = i;
            break;
        }
    }
    engine::Log::Info("autopilot: " + std::string(why) + " at waypoint " + std::to_string(waypoint) + Where(player) +
                      "; back to waypoint " + std::to_string(back));
    waypoint = back;
    // The waypoint is walked to whatever its own action is, since the player is already on its
    // level.
    walkFirst = true;
    waypointTime = 0;
    waypointLimit = WaypointTimeLimit(position);
    jumped = airborne = false;
    waitTime = stallTime = 0;
    bestDistance = 1e9f;
    // The fall test now measures from where the player stands; with the old height kept, it would
    // call the same fall again on the next frame.
    lastReached = position;
}

std::string AutopilotC::Where(const PlayerC& player) const {
    std::string id = land && land->Data() ? land->Data()->ID : std::string("?");
    return " on land " + id + ", player at " + Point(player.transform().Position());
}

// Ends the run for good: Update goes on closing pop-ups but steers no more. The reason is kept in
// giveUpReason as well as logged, with the waypoint and the player's position added where they are
// known.
void AutopilotC::GiveUp(const std::string& why) {
    state = State::GaveUp;
    thumbs.ReleaseAll();
    std::string text = "autopilot: gave up: " + why;
    if (PlayerC* player = ThePlayer()) {
        const RouteHintC* route = Route();
        if (route && waypoint < route->Waypoints.size()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", landTime);
            text += " at waypoint " + std::to_string(waypoint) + " (" + ActionName(route->Waypoints[waypoint].Action) +
                    " to " + Point(route->WorldPosition(land->gameObject(), waypoint)) + ") after " + seconds + " s";
        }
        text += Where(*player);
    }
    giveUpReason = text;
    engine::Log::Warning(text);
}
