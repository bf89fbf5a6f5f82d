/*
 * Builds a whole character in code: keyed clips, the state machine that plays them, and a body of
 * primitive shapes hung on named bones. The pieces meet through strings, since clip tracks name
 * the bones made in Build, and the controller's parameters and the climb event carry the names
 * CharacterAnimatorC uses. The controller is made once and shared, while bones, meshes and
 * materials are made anew for each character. Renaming a bone, parameter or event therefore means
 * changing it on both sides.
 */
#include "game/player/CharacterRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootGrounder.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/AnimationEventTrigger.h"
#include "game/player/AnimationTypes.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"

using namespace engine;

namespace CharacterRig {
namespace {

using Keys = std::vector<PoseKey>;

// Tracks and events are taken by value and moved in, so the tables written at the call sites are
// not copied again here.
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
    // The arms start at the same 8 degree roll that Build gives them, so the first idle pose
    // matches the figure at rest.
    return Clip("Idle", 2.0f, true,
                {{"Spine", Keys{{0, {0, 0, 0}}, {1, {3, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {0, 0, -8}}, {1, {0, 0, -11}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 8}}, {1, {0, 0, 11}}}},
                 {"Leg.L", Keys{{0, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {0, 0, 0}}}}});
}

// The legs run half a cycle apart: the left goes from -40 to 40 degrees by 0.3 s while the right
// does the reverse. Each arm swings against the leg on its own side.
std::shared_ptr<AnimationClip> RunClip() {
    return Clip("Run", 0.6f, true,
                {{"Spine", Keys{{0, {10, 0, 0}}}},
                 {"Leg.L", Keys{{0, {-40, 0, 0}}, {0.3f, {40, 0, 0}}}},
                 {"Leg.R", Keys{{0, {40, 0, 0}}, {0.3f, {-40, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {40, 0, -10}}, {0.3f, {-40, 0, -10}}}},
                 {"ArmUpper.R", Keys{{0, {-40, 0, 10}}, {0.3f, {40, 0, 10}}}}});
}

std::shared_ptr<AnimationClip> FallClip() {
    // Arms are held up near 150 degrees and waver by 10, while the legs trade the same two angles
    // every quarter second.
    return Clip("Fall", 0.5f, true,
                {{"Spine", Keys{{0, {-5, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {0, 0, -150}}, {0.25f, {0, 0, -140}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 150}}, {0.25f, {0, 0, 140}}}},
                 {"Leg.L", Keys{{0, {-20, 0, 0}}, {0.25f, {10, 0, 0}}}},
                 {"Leg.R", Keys{{0, {10, 0, 0}}, {0.25f, {-20, 0, 0}}}}});
}

// Starts fully crouched and straightens by the end. The spine and the legs turn by opposite
// angles, so a crouch of 45 bends the body forward at the hips. Keying the last pose at the given
// length keeps the recovery as long as the clip.
std::shared_ptr<AnimationClip> LandClip(const char* name, float length, float crouch) {
    return Clip(name, length, false,
                {{"Spine", Keys{{0, {crouch, 0, 0}}, {length, {0, 0, 0}}}},
                 {"Leg.L", Keys{{0, {-crouch, 0, 0}}, {length, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {-crouch, 0, 0}}, {length, {0, 0, 0}}}}});
}

// The event at 0.4 s falls on the arms' middle key. Its function name is what
// AnimationEventTrigger tests for and "climb" is what CharacterAnimatorC registers; if either
// differed, the step callback would not run.
std::shared_ptr<AnimationClip> ClimbClip() {
    return Clip("Climb", 1.0f, false,
                {{"ArmUpper.L", Keys{{0, {0, 0, -170}}, {0.4f, {-30, 0, -170}}, {1.0f, {0, 0, -80}}}},
                 {"ArmUpper.R", Keys{{0, {0, 0, 170}}, {0.4f, {-30, 0, 170}}, {1.0f, {0, 0, 80}}}},
                 {"Leg.L", Keys{{0, {-20, 0, 0}}, {0.6f, {-70, 0, 0}}, {1.0f, {0, 0, 0}}}},
                 {"Leg.R", Keys{{0, {0, 0, 0}}, {0.7f, {-40, 0, 0}}, {1.0f, {0, 0, 0}}}}},
                {{0.4f, "PatchEvent", "climb"}});
}

std::shared_ptr<AnimationClip> RideClip() {
    // One key per track makes this a held pose, with the arms reaching forward and mirrored by the
    // sign of their roll.
    return Clip("Ride", 1.0f, true,
                {{"Leg.L", Keys{{0, {-20, 0, 0}}}}, {"Leg.R", Keys{{0, {-20, 0, 0}}}},
                 {"ArmUpper.L", Keys{{0, {-60, 0, -40}}}}, {"ArmUpper.R", Keys{{0, {-60, 0, 40}}}}});
}

// Conditions compare against a float, so the enumeration goes through its integer value, the same
// one SetState writes: Falling becomes 2.
AnimatorCondition StateIs(AnimationState s) {
    return {"State", ConditionMode::Equals, static_cast<float>(static_cast<int>(s))};
}

} // namespace

std::shared_ptr<const AnimatorController> Controller() {
    // Built on the first call and returned by later ones. It is shared between models and const,
    // so nothing specific to one character belongs in it.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        using T = AnimatorParameterType;
        // CharacterAnimatorC hashes these same names. Triggers are the one-off requests; the
        // floats and integers keep their value between them.
        c->parameters = {{"MoveSpeed", T::Float}, {"State", T::Int},       {"ChangeState", T::Trigger},
                         {"VehicleType", T::Int}, {"LandingType", T::Int}, {"Landing", T::Trigger},
                         {"Climb", T::Trigger},   {"Hitted", T::Trigger}};
        // The landing lengths, 0.2 and 0.9 s, equal the default landingTime entries, so by default
        // the controller is blocked for as long as the clip plays. Change them together.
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
        // Listed ahead of the normal landing, whose sole condition is the trigger and which would
        // match a hard landing too.
        c->transitions.push_back(
            {"", "LandHard", {{"Landing", ConditionMode::If}, {"LandingType", ConditionMode::Equals, 1}}, false, 0.05f});
        c->transitions.push_back({"", "LandNormal", {{"Landing", ConditionMode::If}}, false, 0.05f});
        // Any vehicle type other than 0 leads to the riding pose. It stands before the per-state
        // rules because those test the same trigger and do not look at the vehicle.
        c->transitions.push_back(
            {"", "Ride", {{"ChangeState", ConditionMode::If}, {"VehicleType", ConditionMode::NotEqual, 0}}, false, 0.15f});
        // Six states share four clips: both kinds of falling use "Fall", Dead uses "LandHard" and
        // Fly uses "Ride". For example, ChangeState(Move) writes 1 and fires the trigger, which
        // matches the rule for "Run".
        for (auto [state, clip] : {std::pair{AnimationState::Idle, "Idle"}, {AnimationState::Move, "Run"},
                                   {AnimationState::Falling, "Fall"}, {AnimationState::HardFalling, "Fall"},
                                   {AnimationState::Dead, "LandHard"}, {AnimationState::Fly, "Ride"}})
            c->transitions.push_back({"", clip, {{"ChangeState", ConditionMode::If}, StateIs(state)}, false, 0.15f});
        // The three clips that do not loop lead back to Idle without needing a parameter.
        for (const char* from : {"LandNormal", "LandHard", "Climb"}) c->transitions.push_back({from, "Idle", {}, true, 0.2f});
        return c;
    }();
    return controller;
}

namespace {

// Hangs a visible shape on a bone. The scale goes on the shape and not on the bone, so child bones
// are not stretched. The ".Mesh" ending keeps a shape's name apart from its bone's, as with "Head"
// and "Head.Mesh", which matters because clips find bones by name.
GameObject* Part(PrimitiveType type, const char* name, Transform* parent, const Vector3& position, const Vector3& scale,
                 const std::shared_ptr<Material>& material) {
    GameObject* part = CreatePrimitive(type, std::string(name) + ".Mesh", parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalScale(scale);
    part->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return part;
}

// A bone is an empty object with an offset from its parent, and moves whatever hangs below it.
GameObject* Bone(const char* name, Transform* parent, const Vector3& position) {
    GameObject* bone = GameObject::Create(name, parent);
    bone->transform().SetLocalPosition(position);
    return bone;
}

// Makes a new material per call, so recolouring one character leaves the others as they are.
std::shared_ptr<Material> Paint(const char* name, const Color& c) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor("_BaseColor", c);
    m->SetFloat("_Rim", 0.55f); // the figure stands out from the course and the sky behind it
    return m;
}

} // namespace

CharacterModelC* Build(const Color& body, bool active) {
    auto skin = Paint("Skin", {0.96f, 0.82f, 0.68f, 1});
    auto cloth = Paint("Body", body);
    auto dark = Paint("Trousers", {0.18f, 0.20f, 0.30f, 1});

    GameObject* root = GameObject::Create("CharacterModel");
    // Switched off before any component is added, so an inactive character is assembled without
    // having been active with its components.
    if (!active) root->SetActive(false);
    Transform* t = &root->transform();
    // Holds the body alone. Hiding it through ToggleGraphic leaves the root and its components
    // active.
    GameObject* graphic = GameObject::Create("Graphic", t);
    Transform* g = &graphic->transform();

    // Offsets add up along the chain: hips at 0.95, spine at 1.05 and head at 1.77 above the root.
    GameObject* hips = Bone("Hips", g, {0, 0.95f, 0});
    GameObject* spine = Bone("Spine", &hips->transform(), {0, 0.1f, 0});
    Part(PrimitiveType::Capsule, "Torso", &spine->transform(), {0, 0.3f, 0}, {0.55f, 0.32f, 0.38f}, cloth);
    GameObject* head = Bone("Head", &spine->transform(), {0, 0.72f, 0});
    Part(PrimitiveType::Sphere, "Head", &head->transform(), {0, 0.1f, 0}, {0.34f, 0.34f, 0.34f}, skin);
    // The side serves as the sign of x and of the arm's roll, and picks the suffix that the clip
    // tracks expect: -1 gives "ArmUpper.L" at x -0.27.
    for (int side : {-1, 1}) {
        const char* suffix = side < 0 ? ".L" : ".R";
        GameObject* upper = Bone((std::string("ArmUpper") + suffix).c_str(), &spine->transform(), {0.27f * side, 0.55f, 0});
        // Positive roll swings a hanging arm toward +x, so the left arm hangs out at a negative roll.
        upper->transform().SetLocalEulerAngles({0, 0, 8.0f * side});
        Part(PrimitiveType::Capsule, "ArmUpper", &upper->transform(), {0, -0.16f, 0}, {0.13f, 0.17f, 0.13f}, cloth);
        // The elbow sits 0.32 below the shoulder and the upper arm's shape is centred at half of
        // that, so it spans the gap.
        GameObject* lower = Bone((std::string("ArmLower") + suffix).c_str(), &upper->transform(), {0, -0.32f, 0});
        Part(PrimitiveType::Capsule, "ArmLower", &lower->transform(), {0, -0.14f, 0}, {0.11f, 0.15f, 0.11f}, skin);
        GameObject* hand = Bone((std::string("Hand") + suffix).c_str(), &lower->transform(), {0, -0.3f, 0});
        Part(PrimitiveType::Sphere, "Hand", &hand->transform(), {0, 0, 0}, {0.12f, 0.12f, 0.12f}, skin);
        // Legs hang from the hips and not the spine, so leaning the torso does not swing them.
        GameObject* leg = Bone((std::string("Leg") + suffix).c_str(), &hips->transform(), {0.12f * side, -0.05f, 0});
        Part(PrimitiveType::Capsule, "Leg", &leg->transform(), {0, -0.42f, 0}, {0.17f, 0.45f, 0.17f}, dark);
        // The foot bone ends 0.02 above the root (0.95 - 0.05 - 0.88), which puts the root at
        // ground level.
        GameObject* foot = Bone((std::string("Foot") + suffix).c_str(), &leg->transform(), {0, -0.88f, 0.05f});
        Part(PrimitiveType::Box, "Shoe", &foot->transform(), {0, 0.03f, 0.04f}, {0.16f, 0.08f, 0.26f}, dark);
    }
    GameObject* hatSlot = Bone("HatSlot", &head->transform(), {0, 0.28f, 0});
    // Under the spine, so a jetpack leans with the torso. It sits 1.40 above the root and 0.25
    // behind.
    GameObject* back = Bone("JetpackSlot", &spine->transform(), {0, 0.35f, -0.25f});
    // Under the root and not the graphic, so a board stays visible when the body is hidden and no
    // bone moves it.
    GameObject* board = Bone("BoardSlot", t, {0, 0.05f, 0});

    auto* animator = root->AddComponent<Animator>();
    // Set here, so the fallback in CharacterAnimatorC::Awake finds a controller already in place.
    animator->SetController(Controller());
    root->AddComponent<AnimationEventTrigger>();
    auto* character = root->AddComponent<CharacterAnimatorC>();
    auto* ik = root->AddComponent<BipedIK>();
    root->AddComponent<FootGrounder>();
    auto* model = root->AddComponent<CharacterModelC>();
    // The model does not search for its parts; its methods skip whatever is left empty, so these
    // links have to be filled in here.
    model->animator = character;
    model->fullBodyBipedIK = ik;
    model->graphic = graphic;
    model->jetpackSlots = {back};
    // Hover bikes and normal vehicles share one slot, so both appear at the same place underfoot.
    model->hoverBikeSlots = {board};
    model->normalVehicleSlots = {board};
    // Two entries, so a foot vehicle is spawned twice, once for each slot.
    model->footSlots = {&GameObject::Create("FootSlot.L", &hips->transform())->transform().gameObject(),
                        &GameObject::Create("FootSlot.R", &hips->transform())->transform().gameObject()};
    (void)hatSlot;
    return model;
}

} // namespace CharacterRig
