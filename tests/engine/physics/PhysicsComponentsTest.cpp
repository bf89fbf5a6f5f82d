/*
 * Drives the physics components through whole engine frames and checks what game code would see.
 * The first group queries colliders straight after their objects change, with no frame run. The
 * trigger group steps the engine and reads the ordered messages kept by a log component, with a
 * small walking component supplying the player's motion. The last group lets a rider stand on a
 * moving deck at several frame rates. Tests that loop over cases reset the engine for each one, so
 * object pointers do not outlive their case.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Kinematic.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CreatePrimitive.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The size is the full edge length, not the half extent: a {1, 1, 1} box at z = 5 has its near
// face at 4.5. Without a Kinematic component the box counts as static for triggers.
GameObject* Box(const Vector3& position, const Vector3& size, bool trigger = false, std::string name = "Box") {
    GameObject* object = GameObject::Create(std::move(name));
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

class PhysicsQueries : public testsupport::EngineFixture {};

TEST_F(PhysicsQueries, RaysSeeCollidersWhereTheirTransformsAreNow) {
    GameObject* box = Box({0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.transform(), &box->transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    box->transform().SetPosition({0, 0, 8}); // no frame in between
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

    // Scaling by 4 makes the half extent 2 m, which brings the near face from 7.5 to 8 - 2 = 6.
    box->transform().SetLocalScale({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

    GameObject* parent = GameObject::Create("Parent");
    box->transform().SetParent(&parent->transform());
    // The box was parented while the parent stood at the origin. Moving the parent carries it to y
    // = 8 to 12, clear of the ray, so a change higher in the hierarchy has to reach the collider
    // too.
    parent->transform().SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, math::Forward, 100));
}

TEST_F(PhysicsQueries, QueriesSkipTriggersMaskedLayersAndDisabledColliders) {
    // The boxes stand in a row along the ray, each hidden for a different reason, with a plain one
    // at the end. A query that failed to skip one would report it before reaching the last.
    GameObject* trigger = Box({0, 0, 2}, {1, 1, 1}, true);
    GameObject* masked = Box({0, 0, 4}, {1, 1, 1});
    masked->SetLayer(8);
    GameObject* disabled = Box({0, 0, 6}, {1, 1, 1});
    disabled->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* inactive = Box({0, 0, 8}, {1, 1, 1});
    inactive->SetActive(false);
    GameObject* back = Box({0, 0, 10}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100, ~LayerMask::Bit(8)));
    EXPECT_EQ(hit.collider->gameObject().GetInstanceID(), back->GetInstanceID());
    // With no mask given, layer 8 is seen again. The box's near face is at 3.5 and the sphere
    // touches it 0.3 m earlier, at 3.2.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, math::Forward, hit, 100));
    EXPECT_EQ(&hit.collider->gameObject(), masked);
    EXPECT_NEAR(hit.distance, 3.2f, 2e-3f);

    inactive->SetActive(true);
    disabled->GetComponent<BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100, ~LayerMask::Bit(8)));
    EXPECT_EQ(&hit.collider->gameObject(), disabled);
    // No frame runs between this call and the next ray, so the collider has to be gone by the time
    // the call returns.
    DestroyImmediate(disabled);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100, ~LayerMask::Bit(8)));
    EXPECT_EQ(&hit.collider->gameObject(), inactive);
    // The sphere fits inside the trigger alone, as the next box starts at z = 3.5. The last
    // argument asks for triggers as well; the call after it leaves that out and finds nothing.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.1f, LayerMask::Everything, true).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
    (void)trigger;
}

TEST_F(PhysicsQueries, ShapesOfEveryKindAreHit) {
    GameObject* sphere = GameObject::Create("Sphere");
    sphere->transform().SetPosition({0, 0, 5});
    sphere->AddComponent<SphereCollider>()->SetRadius(1);
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({3, 0, 5});
    capsule->AddComponent<CapsuleCollider>()->SetDirection(2); // lying along z: 2 m long
    GameObject* plane = CreatePrimitive(PrimitiveType::Plane, "Ground");
    plane->transform().SetPosition({0, -2, 0});
    plane->AddComponent<MeshCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    // Lying along z, the capsule spans 4 to 6. Had the direction been ignored, the ray would
    // strike its side later, at 5 minus the radius.
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, math::Forward, hit, 100));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    // This ray falls at z = 1, well clear of the sphere and the capsule at z = 5, so the plane is
    // what it meets.
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, math::Down, hit, 100));
    EXPECT_EQ(&hit.collider->gameObject(), plane);
    EXPECT_NEAR(hit.point.y, -2, 1e-3f);
}

TEST_F(PhysicsQueries, EngineResetEmptiesTheWorld) {
    Box({0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, math::Forward, 100));
    ResetEngine();
    // Both levels are counted, the collider components that are registered and the bodies in the
    // collision world beneath, since either could be left behind without the other.
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Instance().World().BodyCount(), 0u);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, math::Forward, 100));
}

// Records the trigger messages its object receives.
struct TriggerLog : Component {
    int enters = 0, stays = 0, exits = 0;
    // Stays are counted but kept out of this list, because their number depends on how many steps
    // a test runs. That lets tests compare the whole sequence of enters and exits exactly.
    std::vector<std::string> order;
    void OnTriggerEnter(Collider& other) override { ++enters; order.push_back("enter " + other.name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { ++exits; order.push_back("exit " + other.name()); }
};

// The same, for the player's collider alone.
struct PlayerLog : TriggerLog {
    // The callbacks inherited from TriggerLog make no tag check of their own, so the restriction
    // rests on this constant.
    static constexpr const char* TriggerTag = "Player";
};

// Walks a character controller at a constant velocity with gravity, as the player does.
struct Walker : Component {
    Vector3 walk{0, 0, 0};
    float vy = 0;
    void Update() override {
        auto* controller = GetComponent<CharacterController>();
        float dt = Time::DeltaTime();
        // Speed builds up at 20 m/s per second and is capped at 50 m/s downwards.
        vy = std::max(vy - 20 * dt, -50.0f);
        // Move takes a distance rather than a speed, hence the multiplication. Walking and falling
        // go into one call, so the flags read afterwards cover both.
        controller->Move(Vector3(walk.x, vy, walk.z) * dt);
        // The speed goes back to -1 instead of 0 so that the next Move still presses down and
        // finds the ground. In a frame of 1/60 s that is a push of about 2 cm: (1 + 20/60) / 60.
        if (controller->IsGrounded() && vy < 0) vy = -1;
    }
};

class PhysicsTriggers : public testsupport::EngineFixture {
protected:
    GameObject* Player(const Vector3& feet) {
        GameObject* player = GameObject::Create("Player");
        player->SetTag("Player");
        player->transform().SetPosition(feet);
        auto* controller = player->AddComponent<CharacterController>();
        // A centre 1 m up puts the transform at the character's feet, which is why tests place the
        // player at floor height and expect it to rest one skin width, 0.02 m, above it.
        controller->SetCenter({0, 1, 0});
        controller->SetSkinWidth(0.02f);
        player->AddComponent<TriggerLog>();
        player->AddComponent<Walker>();
        return player;
    }
};

TEST_F(PhysicsTriggers, WalkingThroughAVolumeEntersStaysAndExitsOnBothSides) {
    Box({0, -0.5f, 0}, {100, 1, 100}, false, "Floor");
    GameObject* zone = Box({0, 1, 5}, {4, 2, 2}, true, "Zone");
    auto* zoneLog = zone->AddComponent<TriggerLog>();
    GameObject* player = Player({0, 0, 0});
    // The zone covers z = 4 to 6. With its radius of 0.5 m the player overlaps it from 3.5 to 6.5,
    // so the run must last well past that point for the exit to arrive.
    player->GetComponent<Walker>()->walk = {0, 0, 3};
    Run(240);
    auto* playerLog = player->GetComponent<TriggerLog>();
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_GT(zoneLog->stays, 20); // 3 m of travel at 3 m/s with 50 steps a second: about 50
    EXPECT_EQ(zoneLog->order, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(playerLog->order, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    EXPECT_EQ(playerLog->stays, zoneLog->stays);
    EXPECT_GT(player->transform().Position().z, 8);
}

// Neither a solid box nor a second trigger sends anything, although both overlap the zone from the
// start, because nothing here has a Kinematic component or a controller. The three counts cannot
// be negative, so a sum of zero means that each is zero.
TEST_F(PhysicsTriggers, StaticCollidersNeverTrigger) {
    GameObject* zone = Box({0, 0, 0}, {4, 4, 4}, true, "Zone");
    auto* log = zone->AddComponent<TriggerLog>();
    Box({0, 0, 0}, {1, 1, 1}, false, "Crate");
    Box({0, 1, 0}, {1, 1, 1}, true, "Other zone");
    Run(10);
    EXPECT_EQ(log->enters + log->stays + log->exits, 0);
}

TEST_F(PhysicsTriggers, KinematicCollidersTriggerEvenWhenPassingThroughWithinOneStep) {
    GameObject* zone = Box({0, 0, 5}, {4, 4, 0.2f}, true, "Gate");
    auto* log = zone->AddComponent<TriggerLog>();
    GameObject* bullet = Box({0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, "Bullet");
    bullet->AddComponent<Kinematic>();
    // Steps run first so that physics has seen the bullet at its starting place before it jumps.
    Run(3);
    // The gate is 0.2 m thick around z = 5 and the bullet overlaps it at neither end of the jump.
    // The path between the two places has to be tested, and it yields an enter and an exit with no
    // stay between them.
    bullet->transform().SetPosition({0, 0, 10}); // 10 m in one step
    Run(3);
    EXPECT_EQ(log->order, (std::vector<std::string>{"enter Bullet", "exit Bullet"}));
    EXPECT_EQ(log->stays, 0);

    // Without the marker the same move reports nothing.
    bullet->GetComponent<Kinematic>()->SetEnabled(false);
    // The way back crosses the gate again, so an enter count that remains at 1 shows that the
    // disabled marker stopped the crossing from being reported.
    bullet->transform().SetPosition({0, 0, 0});
    Run(3);
    EXPECT_EQ(log->enters, 1);
}

TEST_F(PhysicsTriggers, DeactivatingOrDestroyingEitherSideSendsTheExit) {
    struct Case { bool destroy; bool zoneSide; };
    for (Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << (c.destroy ? "destroy " : "deactivate ") << (c.zoneSide ? "zone" : "player"));
        // Each case builds its own floor, zone and player, so that counts and overlaps left by the
        // case before cannot leak in.
        ResetEngine();
        Box({0, -0.5f, 0}, {100, 1, 100}, false, "Floor");
        GameObject* zone = Box({0, 1, 0}, {4, 4, 4}, true, "Zone");
        auto* zoneLog = zone->AddComponent<TriggerLog>();
        GameObject* player = Player({0, 0, 0});
        auto* playerLog = player->GetComponent<TriggerLog>();
        Run(5);
        ASSERT_EQ(zoneLog->enters, 1);
        GameObject* gone = c.zoneSide ? zone : player;
        GameObject* stays = c.zoneSide ? player : zone;
        if (c.destroy) Destroy(gone);
        else gone->SetActive(false);
        Run(2);
        // The log is taken from the side that stays. After a destroy the other side's log must not
        // be read, which is why the checks on it below are limited to deactivation.
        TriggerLog* remaining = stays->GetComponent<TriggerLog>();
        EXPECT_EQ(remaining->exits, 1);
        if (!c.destroy) {
            EXPECT_EQ((c.zoneSide ? zoneLog : playerLog)->exits, 1);
            gone->SetActive(true);
            Run(2);
            EXPECT_EQ(remaining->enters, 2) << "entered again once back";
        }
    }
}

// A trigger callback that switches another volume off sends that volume's exits from inside the
// first delivery; both deliveries reach every component they should.
TEST_F(PhysicsTriggers, ACallbackThatSwitchesAVolumeOffSendsItsExitsInPlace) {
    // Stands in for game code that changes the scene during a delivery. It sits before the log on
    // the gate, so the log's own enter has to survive the nested exits.
    struct SwitchOff : Component {
        Ref<GameObject> target;
        void OnTriggerEnter(Collider&) override {
            if (target) target->SetActive(false);
        }
    };
    Box({0, -0.5f, 0}, {100, 1, 100}, false, "Floor");
    GameObject* inner = Box({0, 1, 0}, {4, 4, 4}, true, "Inner");
    auto* innerLog = inner->AddComponent<TriggerLog>();
    GameObject* player = Player({0, 0, 0});
    auto* playerLog = player->GetComponent<TriggerLog>();
    // The player has to be inside the inner volume before the gate exists; otherwise there would
    // be no overlap for the gate's callback to end.
    Run(5);
    GameObject* gate = Box({0, 1, 0}, {4, 4, 4}, true, "Gate");
    gate->AddComponent<SwitchOff>()->target = inner;
    auto* gateLog = gate->AddComponent<TriggerLog>();
    Run(2);
    EXPECT_EQ(innerLog->order, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(gateLog->order, (std::vector<std::string>{"enter Player"}));
    // The inner exit comes before the gate's enter because it is sent while the gate's side is
    // still being told, and the player's side hears of the gate only after that.
    EXPECT_EQ(playerLog->order, (std::vector<std::string>{"enter Inner", "exit Inner", "enter Gate"}));
}

// A component that names a tag for its trigger callbacks hears of colliders with that tag alone;
// one beside it without a tag still hears of every collider; one added later hears at once.
TEST_F(PhysicsTriggers, ACallbackForOneTagHearsOfThatTagAlone) {
    GameObject* zone = Box({0, 0, 0}, {4, 4, 4}, true, "Zone");
    auto* playerOnly = zone->AddComponent<PlayerLog>();
    auto* everyone = zone->AddComponent<TriggerLog>();
    GameObject* crate = Box({0, 0, 0}, {1, 1, 1}, false, "Crate");
    crate->AddComponent<Kinematic>();
    Run(5);
    // The zone reaches 2 m from the origin, so z = 20 is well outside and brings the exit.
    crate->transform().SetPosition({0, 0, 20});
    Run(2);
    EXPECT_EQ(playerOnly->enters + playerOnly->stays + playerOnly->exits, 0);
    EXPECT_EQ(everyone->order, (std::vector<std::string>{"enter Crate", "exit Crate"}));
    // The tag changes while the crate is outside, so the next enter is the first one judged by the
    // new tag. The log without a tag counts both visits.
    crate->SetTag("Player");
    crate->transform().SetPosition({0, 0, 0});
    Run(5);
    crate->transform().SetPosition({0, 0, 20});
    Run(2);
    EXPECT_EQ(playerOnly->order, (std::vector<std::string>{"enter Crate", "exit Crate"}));
    EXPECT_GT(playerOnly->stays, 0);
    EXPECT_EQ(everyone->enters, 2);

    // A volume nobody listened to hears of what is already inside once someone does.
    GameObject* quiet = Box({0, 0, 20}, {4, 4, 4}, true, "Quiet");
    Run(3);
    auto* late = quiet->AddComponent<TriggerLog>();
    Run(2);
    EXPECT_EQ(late->order, (std::vector<std::string>{"enter Crate"}));
}

// A mover going out of a volume and back, slowly (its bounds part from the volume's long after it
// has left) or in one jump, and a volume moving onto a mover that stands still.
TEST_F(PhysicsTriggers, MoversLeavingAndComingBackEnterAgain) {
    // stepMetres is the most the object may travel in one step. The 15 m trip takes about 500
    // steps at 0.03 m and a single one at 15 m.
    struct Case { const char* name; float stepMetres; bool moveTheVolume; };
    for (Case c : {Case{"drifting", 0.03f, false}, Case{"jumping", 15.0f, false}, Case{"volume drifting", 0.03f, true}}) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        GameObject* zone = Box({0, 0, 0}, {2, 2, 2}, true, "Zone");
        auto* log = zone->AddComponent<TriggerLog>();
        GameObject* crate = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, "Crate");
        crate->AddComponent<Kinematic>();
        // The crate keeps its own marker here too, so both sides are movers although only the
        // volume changes place.
        if (c.moveTheVolume) zone->AddComponent<Kinematic>();
        GameObject* moving = c.moveTheVolume ? zone : crate;
        Run(3);
        auto travel = [&](float from, float to) {
            // Rounding up keeps each step within the limit, and the last one lands exactly on the
            // target because its fraction is 1.
            const int steps = std::max(1, int(std::ceil(std::abs(to - from) / c.stepMetres)));
            for (int i = 1; i <= steps; ++i) {
                moving->transform().SetPosition({from + (to - from) * float(i) / float(steps), 0, 0});
                Step(1.0f / 50);
            }
        };
        // The first enter comes from the steps before the trips, as both objects start at the
        // origin. Each trip then adds an exit on the way out and an enter on the way back: five
        // messages in all. The boxes part once they are 1 + 0.25 = 1.25 m from each other.
        for (int trip = 0; trip < 2; ++trip) {
            travel(0, 15);
            travel(15, 0);
        }
        Run(3);
        EXPECT_EQ(log->order, (std::vector<std::string>{"enter Crate", "exit Crate", "enter Crate", "exit Crate",
                                                        "enter Crate"}));
    }
}

TEST_F(PhysicsTriggers, ControllerFeelsItsGroundAndWalls) {
    Box({0, -0.5f, 0}, {100, 1, 100}, false, "Floor");
    Box({0, 1.5f, 3}, {10, 3, 1}, false, "Wall");
    GameObject* player = Player({0, 0.5f, 0});
    player->GetComponent<Walker>()->walk = {0, 0, 4};
    Run(60);
    auto* controller = player->GetComponent<CharacterController>();
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Below));
    // The wall's near face is at 3 - 0.5 = 2.5. The controller stops short of it by its radius of
    // 0.5 and its skin of 0.02, at z = 1.98.
    EXPECT_NEAR(player->transform().Position().z, 2.5f - 0.5f - 0.02f, 0.005f);
    EXPECT_NEAR(player->transform().Position().y, 0.02f, 0.002f);
    // The walker still asks for 4 m/s into the wall, so the velocity reported is the motion
    // achieved and not the one requested.
    EXPECT_NEAR(controller->Velocity().z, 0, 1e-3f);

    player->GetComponent<Walker>()->walk = {3, 0, 0};
    Step();
    EXPECT_NEAR(controller->Velocity().x, 3, 0.01f);
    controller->SetEnabled(false);
    Vector3 before = player->transform().Position();
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(player->transform().Position(), before);
    // The ray runs along the wall at z of about 1.98 and 1 m above the floor. The wall starts at
    // 2.5, so the controller is the only thing in its way and the two rays differ by its state
    // alone.
    Vector3 side(-5, 1, before.z);
    EXPECT_FALSE(Physics::Raycast(side, math::Right, 10)) << "a disabled controller is not hit";
    controller->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(side, math::Right, 10));
}

// Moves its object in the physics step: straight, back and forth, or turning while it sails.
struct Platform : Component {
    Vector3 velocity{0, 0, 0};
    float reverseEvery = 0;
    float yawPerSecond = 0;
    float clock = 0;
    // The deck moves in the physics step while its rider moves in the frame update, so the two
    // advance at different rates.
    void FixedUpdate() override {
        float dt = Time::FixedDeltaTime();
        clock += dt;
        if (reverseEvery > 0 && clock >= reverseEvery) {
            // Taking the period off, instead of setting the clock to zero, keeps the part of a
            // step that ran over, so the turning points do not slip later with time.
            clock -= reverseEvery;
            velocity = -velocity;
        }
        Transform& t = transform();
        t.Rotate({0, yawPerSecond * dt, 0}, true);
        // A turning deck sails along its own heading, which was updated just above. At 3 m/s and
        // 30 degrees a second it follows a circle of about 5.7 m radius. Without a turn the
        // velocity is taken in world axes.
        t.SetPosition(t.Position() + (yawPerSecond != 0 ? t.Rotation() * velocity : velocity) * dt);
    }
};

// The parameter is the length of a frame in seconds.
class MovingPlatforms : public testsupport::EngineFixture, public ::testing::WithParamInterface<float> {};

TEST_P(MovingPlatforms, RidersAreCarriedWithoutDriftJitterOrFallingThrough) {
    struct Case { const char* name; Vector3 velocity; float reverseEvery; float yaw; };
    for (Case c : {Case{"lift", {0, 5, 0}, 0, 0}, Case{"shuttle", {4, 0, 0}, 2, 0},
                   Case{"ship", {0, 0, 3}, 0, 30}}) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        GameObject* deck = Box({0, -0.25f, 0}, {6, 0.5f, 6}, false, "Deck");
        deck->AddComponent<Kinematic>();
        auto* motion = deck->AddComponent<Platform>();
        motion->velocity = c.velocity;
        motion->reverseEvery = c.reverseEvery;
        motion->yawPerSecond = c.yaw;
        // The rider is a child of the deck, so its local position should stay the same while it is
        // carried. The drift, jitter and height checks all rest on that.
        GameObject* rider = GameObject::Create("Rider", &deck->transform());
        rider->transform().SetLocalPosition({1.2f, 0.3f, 0.8f});
        auto* controller = rider->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.4f);
        controller->SetSkinWidth(0.02f);
        rider->AddComponent<Walker>();
        float dt = GetParam();
        // One second of frames lets the rider drop from its starting height and come to rest
        // before the reference position is taken.
        Run(int(1 / dt), dt);
        Vector3 settled = rider->transform().LocalPosition();
        Vector3 last = settled;
        float drift = 0, jitter = 0, lowest = 1;
        for (int i = 0; i < int(30 / dt); ++i) {
            Step(dt);
            Vector3 local = rider->transform().LocalPosition();
            // Drift is measured from the settled place and jitter from the frame before, as one
            // can hide from the other. A slide of 0.1 mm a frame passes the jitter limit, yet
            // after 900 frames it comes to 9 cm.
            drift = std::max(drift, math::Distance(local, settled));
            jitter = std::max(jitter, math::Distance(local, last));
            lowest = std::min(lowest, local.y);
            last = local;
        }
        EXPECT_LT(drift, 0.01f);
        EXPECT_LT(jitter, 0.001f);
        EXPECT_GT(lowest, -0.001f) << "fell into the deck";
        EXPECT_TRUE(controller->IsGrounded());
    }
}

// With 50 physics steps a second, a frame at 30 fps holds one or two steps, while at 60 and 144
// fps some frames hold none. Rounding the rate for the test name guards against a quotient that
// falls just below the whole number.
INSTANTIATE_TEST_SUITE_P(FrameRates, MovingPlatforms, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144),
                         [](const auto& info) { return std::to_string(int(std::lround(1 / info.param))) + "fps"; });

} // namespace
