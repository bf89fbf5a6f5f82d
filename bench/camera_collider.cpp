// The follow camera's obstacle avoidance for one frame (brain refresh: body, then the collider's
// casts) in a world of 2,000 colliders: with a clear boom (one cast), pressed against a column
// that the boom swings round (a few casts), and boxed in a slot where no turn helps (every turn
// tried, the worst case). Run with repetitions for the median:
//   bench_camera_collider --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kColliders = 2000;

void Box(const Vector3& centre, const Vector3& size, float yaw = 0) {
    GameObject* object = GameObject::Create("Piece");
    object->transform().SetPosition(centre);
    object->transform().SetRotation(math::Euler(0, yaw, 0));
    object->AddComponent<BoxCollider>()->SetSize(size);
}

enum class Spot { Clear, Column, Slot };

// Pieces of 0.5 to 4 m scattered over 200 x 100 x 200 m around a target at (0, 51.5, 0) above a
// floor, with the spot's walls 0.5 m from it.
CameraBrain* BuildScene(Spot spot) {
    ResetEngine();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-100, 100), y(0, 100), size(0.5f, 4);
    for (int i = 0; i < kColliders; ++i) {
        Vector3 p{x(random), y(random), x(random)};
        if (math::Distance(p, Vector3(0, 50, 0)) < 12) continue; // keep the spot itself as built
        Box(p, {size(random), size(random), size(random)});
    }
    const Vector3 target{0, 51.5f, 0};
    Box({0, 49.75f, 0}, {20, 0.5f, 20});
    if (spot == Spot::Column) Box(target + math::Euler(0, 60, 0) * Vector3(0, 0, -0.7f), {20, 8, 0.4f}, 60);
    if (spot == Spot::Slot)
        for (float yaw : {0.0f, 90.0f, -90.0f}) Box(target + math::Euler(0, yaw, 0) * Vector3(0, 0, -0.7f), {20, 8, 0.4f}, yaw);
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform().SetPosition(target);
    pivot->transform().SetRotation(math::Euler(15, 0, 0));
    auto* camera = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
    camera->follow = pivot;
    camera->body.cameraDistance = 7;
    camera->gameObject().AddComponent<CameraCollider>();
    auto* brain = GameObject::Create("Main")->AddComponent<CameraBrain>();
    Physics::SyncTransforms();
    for (int i = 0; i < 120; ++i) brain->Refresh(1.0f / 60.0f); // settle any swing
    return brain;
}

void BM_CameraFrame(benchmark::State& state) {
    CameraBrain* brain = BuildScene(static_cast<Spot>(state.range(0)));
    for (auto _ : state) {
        brain->Refresh(1.0f / 60.0f);
        benchmark::DoNotOptimize(brain->transform().Position());
    }
    state.SetLabel(state.range(0) == 0 ? "clear" : state.range(0) == 1 ? "column" : "slot");
}
BENCHMARK(BM_CameraFrame)->Arg(0)->Arg(1)->Arg(2);

} // namespace
