#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace engine;

namespace {

GameObject* Wall(const Vector3& centre, const Vector3& size) {
    GameObject* o = GameObject::Create("Wall");
    o->transform().SetPosition(centre);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

} // namespace

// A player backed into an inside corner while the view orbits a full turn at full yaw rate: the
// camera's near plane never enters the walls and the view never jumps.
TEST(CameraColliderTest, CornerOrbitKeepsTheViewOutOfWallsWithoutJumps) {
    ResetEngine();
    Wall({0, 2, 1.2f}, {10, 4, 0.4f});  // behind-right wall, face at z = 1.0
    Wall({1.2f, 2, 0}, {0.4f, 4, 10});  // face at x = 1.0
    Wall({0, -0.25f, 0}, {10, 0.5f, 10});
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform().SetPosition({0.6f, 1.5f, 0.6f});
    auto* camera = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
    camera->follow = pivot;
    camera->body.cameraDistance = 6;
    auto* collider = camera->gameObject().AddComponent<CameraCollider>();
    auto* brain = GameObject::Create("Main")->AddComponent<CameraBrain>();

    const float nearPlaneHalfDiagonal = 0.1f * std::tan(math::Deg2Rad * 30.0f) * 1.7f;
    ASSERT_GT(collider->radius, nearPlaneHalfDiagonal);
    Vector3 last{0, 0, 0};
    float biggestStep = 0;
    const float yawPerFrame = 6.0f; // a full turn in one second at 60 fps
    for (int frame = 0; frame <= 60; ++frame) {
        pivot->transform().SetRotation(math::Euler(15, frame * yawPerFrame, 0));
        Application::Instance().Step(1.0f / 60.0f);
        Vector3 p = brain->transform().Position();
        EXPECT_TRUE(Physics::OverlapSphere(p, nearPlaneHalfDiagonal).empty()) << "frame " << frame;
        if (frame > 0) biggestStep = std::max(biggestStep, math::Distance(p, last));
        last = p;
    }
    // An orbit of radius 6 at 6 degrees per frame moves about 0.63 m per frame. When the boom
    // swings into a wall the camera comes in along it at once (easing would show the wall from
    // inside); coming back out is eased, so no step is more than that pull-in.
    EXPECT_LT(biggestStep, 2.5f);
    ResetEngine();
}

// A target pressed against a wall that stands across the straight boom at a slant: the boom
// swings round clear of it and the camera keeps most of its distance, with the view turned so
// the target stays ahead. Behind a low step the boom rises over it instead. In a narrow slot no
// turn is worth it: there the camera comes in.
TEST(CameraColliderTest, AWallBesideTheTargetSwingsTheBoomAStepRaisesItAndASlotBringsItIn) {
    enum class Expect { Swing, Lift, ComeIn };
    struct Case {
        const char* name;
        std::vector<float> wallYaws; // degrees each wall is turned from square behind the target
        float wallTop;               // metres above the target's feet
        Expect expect;
    };
    const Case cases[] = {
        {"slanting wall, left", {60}, 8, Expect::Swing},
        {"slanting wall, right", {-60}, 8, Expect::Swing},
        {"step behind", {0}, 1.4f, Expect::Lift},
        {"slot", {0, 90, -90}, 8, Expect::ComeIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        GameObject* pivot = GameObject::Create("Pivot");
        pivot->transform().SetPosition({0, 1.5f, 0});
        pivot->transform().SetRotation(math::Euler(15, 0, 0));
        // Walls standing on the ground the target stands on, their faces 0.5 m from the target,
        // their normals pointing at it.
        for (float yaw : c.wallYaws) {
            GameObject* wall = Wall({0, 0, 0}, {20, c.wallTop, 0.4f});
            const Quaternion turn = math::Euler(0, yaw, 0);
            wall->transform().SetRotation(turn);
            wall->transform().SetPosition(Vector3(0, c.wallTop * 0.5f, 0) + turn * Vector3(0, 0, -0.7f));
        }
        auto* camera = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
        camera->follow = pivot;
        camera->body.cameraDistance = 6;
        auto* collider = camera->gameObject().AddComponent<CameraCollider>();
        auto* brain = GameObject::Create("Main")->AddComponent<CameraBrain>();
        for (int frame = 0; frame < 90; ++frame) Application::Instance().Step(1.0f / 60.0f);

        const Vector3 eye = brain->transform().Position();
        const float away = math::Distance(eye, pivot->transform().Position());
        EXPECT_TRUE(Physics::OverlapSphere(eye, 0.1f).empty());
        const Vector3 ahead = brain->transform().Rotation() * math::Forward;
        switch (c.expect) {
        case Expect::Swing:
        case Expect::Lift:
            EXPECT_GT(away, 0.8f * 6);
            EXPECT_GE(std::abs(c.expect == Expect::Swing ? collider->Swing() : collider->Lift()), 10.0f); // a step at least
            EXPECT_GT(math::Dot(ahead, math::Normalized(pivot->transform().Position() - eye)), 0.95f);
            break;
        case Expect::ComeIn:
            EXPECT_LT(away, 1.0f);
            EXPECT_EQ(collider->Swing(), 0.0f);
            EXPECT_EQ(collider->Lift(), 0.0f);
            break;
        }
    }
    ResetEngine();
}
