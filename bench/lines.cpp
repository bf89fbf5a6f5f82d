// The debug drawing at game scale: recording the gizmos of every collider of a world of 3,000
// pieces (boxes, with coin-like sphere triggers among them), and drawing a frame of that world
// with the debug drawing off and on, with the heap allocations of a steady frame. Offscreen on
// whatever GL the machine has (llvmpipe on a server).
#include "AllocationCounter.h"
#include "OffscreenGl.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Gl.h"
#include "engine/render/LineBatch.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int Pieces = 3000;

void BuildWorld() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 12, -10});
    cam->transform().LookAt({0, 4, 20});
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < Pieces; ++i) {
        const engine::Vector3 at{static_cast<float>(i % 50) * 1.5f - 37.0f, static_cast<float>(i % 9),
                                 static_cast<float>(i / 50) * 2.0f};
        if (i % 10 == 9) {
            engine::GameObject* coin = engine::GameObject::Create("Coin");
            coin->transform().SetPosition(at);
            coin->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        } else {
            engine::GameObject* block = engine::CreatePrimitive(engine::PrimitiveType::Box, "Block");
            block->transform().SetPosition(at);
            block->AddComponent<engine::BoxCollider>();
        }
    }
    engine::PhysicsWorld::Instance().SyncTransforms();
}

void BM_ColliderGizmos(benchmark::State& state) {
    engine::ResetEngine();
    BuildWorld();
    engine::Gizmos::SetEnabled(true);
    engine::Gizmos::DrawColliders();
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        engine::Gizmos::Lines().Clear();
        engine::Gizmos::DrawColliders();
        benchmark::DoNotOptimize(engine::Gizmos::Lines().Vertices().data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["segments"] = static_cast<double>(engine::Gizmos::Lines().Segments());
    state.counters["dropped"] = static_cast<double>(engine::Gizmos::Lines().Dropped());
    benchsupport::ReportTimePerItem(state, Pieces, "per_collider");
    engine::ResetEngine();
}


// A whole frame of the world (the engine's frame plus drawing), with the debug drawing off or on.
void BM_FrameWithGizmos(benchmark::State& state) {
    auto& gl = benchsupport::Gl();
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const bool on = state.range(0) != 0;
    const int height = static_cast<int>(state.range(1));
    engine::ResetEngine();
    gl.renderer->SetOutputSize(height * 9 / 16, height);
    BuildWorld();
    engine::Gizmos::SetEnabled(on);
    auto frame = [&] {
        engine::Application::Instance().Step(1.0f / 60.0f);
        gl.renderer->DrawFrame();
        engine::gl::Finish();
    };
    frame();
    frame();
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) frame();
    benchsupport::ReportAllocations(state, before);
    state.counters["draw_calls"] = gl.renderer->Stats().drawCalls;
    engine::ResetEngine();
    gl.renderer->Reset();
}

} // namespace

BENCHMARK(BM_ColliderGizmos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithGizmos)
    ->ArgNames({"gizmos", "height"})
    ->ArgsProduct({{0, 1}, {32, 1280}})
    ->Unit(benchmark::kMicrosecond);
