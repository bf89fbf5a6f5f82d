/*
 * Builds in code the clips and the state machine that animate a character. Each clip function
 * fills a table of bone keys and hands it to Clip; Controller gathers the clips into named states
 * and ties them together with transitions. Bones, states and parameters are matched by name, so a
 * rename has to be made everywhere the name is used. Rules test a trigger together with an
 * integer, so State, VehicleType or LandingType must hold its new value by the time the trigger is
 * seen.
 */
#include "game/player/CharacterRig.h"

#include "engine/anim/Animator.h"
#include "game/player/AnimationTypes.h"

using namespace engine;

namespace CharacterRig {
namespace {

using Keys = std::vector<PoseKey>;

// Makes a fresh clip on each call, so the two landing clips share no data. With no events given,
// the clip calls nothing back.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<BoneTrack> tracks,
                                    std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

// Pose tables: bone, then (time, Euler degrees) keys.
std::shared_ptr<AnimationClip> IdleClip() {
    return Clip("Idle", 2.0f, true,
                {{"Spine", Keys{{0, {0, 0, 0}}, {1, {3, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {0, 0, -8}}, {1, {0, 0, -11}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 8}}, {1, {0, 0, 11}}}},
                 {"Leg.L", Keys{{0, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {0, 0, 0}}}}});
}

// The legs run in opposite phase: left at -40 and right at 40 degrees, swapped at 0.3, half of the
// 0.6 second loop. Each arm swings against the leg on its own side. A new length means moving the
// middle keys and both footstep events with it.
std::shared_ptr<AnimationClip> RunClip() {
    return Clip("Run", 0.6f, true,
                {{"Spine", Keys{{0, {10, 0, 0}}}},
                 {"Leg.L", Keys{{0, {-40, 0, 0}}, {0.3f, {40, 0, 0}}}},
                 {"Leg.R", Keys{{0, {40, 0, 0}}, {0.3f, {-40, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {40, 0, -10}}, {0.3f, {-40, 0, -10}}}},
                 {"ArmUpper.R", Keys{{0, {-40, 0, 10}}, {0.3f, {40, 0, 10}}}}},
                // Each foot strikes the ground as its leg swings furthest forward.
                {{0.02f, "PatchEvent", "footstep"}, {0.32f, "PatchEvent", "footstep"}});
}

std::shared_ptr<AnimationClip> FallClip() {
    return Clip("Fall", 0.5f, true,
                {{"Spine", Keys{{0, {-5, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {0, 0, -150}}, {0.25f, {0, 0, -140}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 150}}, {0.25f, {0, 0, 140}}}},
                 {"Leg.L", Keys{{0, {-20, 0, 0}}, {0.25f, {10, 0, 0}}}},
                 {"Leg.R", Keys{{0, {10, 0, 0}}, {0.25f, {-20, 0, 0}}}}});
}

// Starts folded by `crouch` degrees and straightens to zero exactly at `length`, so it ends
// upright whatever the duration. The legs turn opposite to the spine: a crouch of 15 gives the
// spine 15 and both legs -15.
std::shared_ptr<AnimationClip> LandClip(const char* name, float length, float crouch) {
    return Clip(name, length, false,
                {{"Spine", Keys{{0, {crouch, 0, 0}}, {length, {0, 0, 0}}}},
                 {"Leg.L", Keys{{0, {-crouch, 0, 0}}, {length, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {-crouch, 0, 0}}, {length, {0, 0, 0}}}}});
}

// The arms stay overhead until 0.4 seconds, when the "climb" event goes out, and only then come
// down from 170 to 80 degrees. Moving those keys means moving the event too.
std::shared_ptr<AnimationClip> ClimbClip() {
    return Clip("Climb", 1.0f, false,
                {{"ArmUpper.L", Keys{{0, {0, 0, -170}}, {0.4f, {-30, 0, -170}}, {1.0f, {0, 0, -80}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 170}}, {0.4f, {-30, 0, 170}}, {1.0f, {0, 0, 80}}}},
                 {"Leg.L", Keys{{0, {-20, 0, 0}}, {0.6f, {-70, 0, 0}}, {1.0f, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {0, 0, 0}}, {0.7f, {-40, 0, 0}}, {1.0f, {0, 0, 0}}}}},
                {{0.4f, "PatchEvent", "climb"}});
}

// One key per bone makes a still pose, which looping simply holds.
std::shared_ptr<AnimationClip> RideClip() {
    return Clip("Ride", 1.0f, true,
                {{"Leg.L", Keys{{0, {-20, 0, 0}}}}, {"Leg.R", Keys{{0, {-20, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {-60, 0, -40}}}}, {"ArmUpper.R", Keys{{0, {-60, 0, 40}}}}});
}

// Conditions compare against a float, so the enum goes through its integer value; State must be
// written with the same numbering.
AnimatorCondition StateIs(AnimationState s) {
    return {"State", ConditionMode::Equals, static_cast<float>(static_cast<int>(s))};
}

} // namespace

std::shared_ptr<const AnimatorController> Controller() {
    // Built on the first call and shared by all later ones, hence const: a change would reach
    // every holder.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        using T = AnimatorParameterType;
        c->parameters = {{"MoveSpeed", T::Float}, {"State", T::Int},       {"ChangeState", T::Trigger},
                         {"VehicleType", T::Int}, {"LandingType", T::Int}, {"Landing", T::Trigger},
                         {"Climb", T::Trigger},   {"Hitted", T::Trigger}};
        c->states = {{"Idle", IdleClip()},
                     {"Run", RunClip(), 1.0f, "MoveSpeed"},
                     {"Fall", FallClip()},
                     {"LandNormal", LandClip("LandNormal", 0.2f, 15)},
                     {"LandHard", LandClip("LandHard", 0.9f, 45)},
                     {"Climb", ClimbClip()},
                     {"Ride", RideClip()}};
        c->defaultState = "Idle";
        // A vehicle rides in one pose whatever the state; on foot the state picks the clip.
        c->transitions.push_back({"", "Climb", {{"Climb", ConditionMode::If}}, false, 0.1f});
        // With LandingType 1 a landing meets this rule and the plain one below, which tests the
        // trigger alone, so the narrower rule is listed first.
        c->transitions.push_back(
            {"", "LandHard", {{"Landing", ConditionMode::If}, {"LandingType", ConditionMode::Equals, 1}}, false, 0.05f});
        c->transitions.push_back({"", "LandNormal", {{"Landing", ConditionMode::If}}, false, 0.05f});
        // Listed ahead of the state rules because they use the same trigger: a rider whose State
        // is Move meets both this rule and the one for Run.
        c->transitions.push_back(
            {"", "Ride", {{"ChangeState", ConditionMode::If}, {"VehicleType", ConditionMode::NotEqual, 0}}, false, 0.15f});
        for (auto [state, clip] : {std::pair{AnimationState::Idle, "Idle"}, {AnimationState::Move, "Run"},
                                   {AnimationState::Falling, "Fall"}, {AnimationState::HardFalling, "Fall"},
                                   {AnimationState::Dead, "LandHard"}, {AnimationState::Fly, "Ride"}})
            c->transitions.push_back({"", clip, {{"ChangeState", ConditionMode::If}, StateIs(state)}, false, 0.15f});
        // The clips that do not loop lead back to Idle with no condition to meet.
        for (const char* from : {"LandNormal", "LandHard", "Climb"}) c->transitions.push_back({from, "Idle", {}, true, 0.2f});
        return c;
    }();
    return controller;
}

} // namespace CharacterRig
