// What a course of thousands of pieces costs: one frame of the player walking on the test land
// with 0 to 10,000 idle static boxes far away (the idle ones should cost nothing), and unloading
// a land of 1,000 or 10,000 pieces, after they have started or before (should grow linearly). Run
// with repetitions for the median:
//   bench_world_scale --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/PlayerC.h"
#include "support/TestLandScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// `count` boxes on a grid 200 m away from the test land, as the rest of a course would be.
void AddIdleBoxes(int count) {
    engine::GameObject* course = engine::GameObject::Create("Course");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box", &course->transform());
        box->transform().SetPosition({200.0f + float(i % 100) * 3, float(i / 100) * 3, 200});
        box->AddComponent<engine::BoxCollider>();
    }
}

void BM_PlayerFrameWithIdleColliders(benchmark::State& state) {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    AddIdleBoxes(int(state.range(0)));
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 30; ++i) app.Step(1.0f / 60.0f);
    land.player->SetPosition({-18, 0.05f, 14}, engine::math::Identity()); // open ground, clear of the pieces
    app.Step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        float a = float(frame++) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.5f, std::cos(a) * 0.5f});
        app.Step(1.0f / 60.0f);
    }
    state.counters["idle_colliders"] = double(state.range(0));
    engine::ResetEngine();
}
BENCHMARK(BM_PlayerFrameWithIdleColliders)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A land as the land manager places it: groups of pieces, each with a mesh, a renderer and a
// box collider, already in the collision world.
engine::GameObject* BuildLand(int pieces) {
    engine::GameObject* land = engine::GameObject::Create("Land");
    engine::GameObject* group = nullptr;
    for (int i = 0; i < pieces; ++i) {
        if (i % 100 == 0) group = engine::GameObject::Create("Group", &land->transform());
        engine::GameObject* piece = engine::GameObject::Create("Piece", &group->transform());
        piece->transform().SetPosition({float(i % 100), float(i / 100), 0});
        piece->AddComponent<engine::MeshFilter>()->SetPrimitive(engine::PrimitiveType::Box);
        piece->AddComponent<engine::MeshRenderer>();
        piece->AddComponent<engine::BoxCollider>();
    }
    engine::Physics::SyncTransforms();
    return land;
}

// A land is unloaded long after it was placed, when its memory has left the caches: a sweep
// through a buffer larger than the last-level cache puts both land sizes on the same footing.
void EvictCaches() {
    static std::vector<uint8_t> sweep(64u << 20);
    for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = uint8_t(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

void BM_UnloadLand(benchmark::State& state) {
    engine::ResetEngine();
    auto& app = engine::Application::Instance();
    const int pieces = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* land = BuildLand(pieces);
        app.Step(1.0f / 60.0f);
        EvictCaches();
        state.ResumeTiming();
        engine::Destroy(land);
        app.Step(1.0f / 60.0f);
    }
    state.counters["pieces"] = pieces;
    engine::ResetEngine();
}
BENCHMARK(BM_UnloadLand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A land destroyed before any of its pieces has started (a world load cut short, or the game
// left in the frame a land was placed): should grow linearly too. Out of the caches, as above.
void BM_DestroyPiecesBeforeTheirFirstFrame(benchmark::State& state) {
    engine::ResetEngine();
    const int pieces = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* land = BuildLand(pieces);
        EvictCaches();
        state.ResumeTiming();
        engine::DestroyImmediate(land);
    }
    state.counters["pieces"] = pieces;
    engine::ResetEngine();
}
BENCHMARK(BM_DestroyPiecesBeforeTheirFirstFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
