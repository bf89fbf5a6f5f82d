// One sphere cast (a ground probe: 0.3 m radius, 2 m down) in a world of 2,000 colliders, through
// the game's query and straight on the collision world. Run with repetitions for the median:
//   bench_physics_spherecast --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kColliders = 2000;

// Boxes and spheres of 0.5 to 4 m scattered over 200 x 100 x 200 m, like a tall course.
void BuildWorld() {
    ResetEngine();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-100, 100), y(0, 100), size(0.5f, 4);
    for (int i = 0; i < kColliders; ++i) {
        GameObject* object = GameObject::Create("Piece");
        object->transform().SetPosition({x(random), y(random), x(random)});
        if (i % 4 == 3) object->AddComponent<SphereCollider>()->SetRadius(size(random) * 0.5f);
        else object->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)});
    }
    Physics::SyncTransforms();
}

std::vector<Vector3> Origins() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-100, 100), y(0, 100);
    std::vector<Vector3> origins(1024);
    for (auto& o : origins) o = {x(random), y(random), x(random)};
    return origins;
}

void BM_PhysicsSphereCast(benchmark::State& state) {
    BuildWorld();
    auto origins = Origins();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::SphereCast(origins[i++ & 1023], 0.3f, math::Down, hit, 2.0f);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PhysicsSphereCast);

void BM_WorldSphereCast(benchmark::State& state) {
    BuildWorld();
    auto origins = Origins();
    const physics::CollisionWorld& world = PhysicsWorld::Instance().World();
    size_t i = 0;
    for (auto _ : state) {
        physics::WorldHit hit;
        benchmark::DoNotOptimize(world.SphereCast(origins[i++ & 1023], 0.3f, math::Down, 2.0f, physics::QueryFilter{}, hit));
    }
}
BENCHMARK(BM_WorldSphereCast);

void BM_PhysicsRaycast(benchmark::State& state) {
    BuildWorld();
    auto origins = Origins();
    size_t i = 0;
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(origins[i++ & 1023], math::Down, hit, 2.0f));
    }
}
BENCHMARK(BM_PhysicsRaycast);

} // namespace
