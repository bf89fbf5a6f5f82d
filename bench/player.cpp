// One frame of the player walking on the test land (headless): the whole frame and its heap
// allocations, counted through a replaced global operator new.
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "game/level/TestLand.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/PlayerC.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};
}

void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

void BM_PlayerFrameOnTheTestLand(benchmark::State& state) {
    engine::ResetEngine();
    TestLand land = BuildTestLand(false);
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 30; ++i) app.Step(1.0f / 60.0f);
    land.player->SetPosition({-8, 0.05f, -4}, engine::math::Identity());
    // Walk in a slow circle on open ground so no climb starts.
    int frame = 0;
    uint64_t before = gAllocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        float a = static_cast<float>(frame++) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.5f, std::cos(a) * 0.5f});
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    engine::ResetEngine();
}
BENCHMARK(BM_PlayerFrameOnTheTestLand)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The player's own update (probes, move, ground check) without the rest of the frame.
void BM_PlayerUpdateAlone(benchmark::State& state) {
    engine::ResetEngine();
    TestLand land = BuildTestLand(false);
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 30; ++i) app.Step(1.0f / 60.0f);
    land.player->SetPosition({-8, 0.05f, -4}, engine::math::Identity());
    app.Step(1.0f / 60.0f);
    int frame = 0;
    uint64_t before = gAllocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        float a = static_cast<float>(frame++) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.5f, std::cos(a) * 0.5f});
        land.player->Update();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    engine::ResetEngine();
}
BENCHMARK(BM_PlayerUpdateAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
