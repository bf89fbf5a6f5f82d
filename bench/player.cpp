// One frame of the player walking on the test land (headless): the whole frame and its heap
// allocations, counted through a replaced global operator new.
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/PlayerC.h"
#include "support/TestLandScene.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

// Clear of the land's pieces by more than the circle the steering walks.
constexpr engine::Vector3 OpenGround{-18, 0.05f, 14};

// The test land with the shipped tuning, settled, with the player on open ground where walking
// in a slow circle never starts a climb.
testsupport::TestLandScene SettledLand() {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 30; ++i) app.Step(1.0f / 60.0f);
    land.player->SetPosition(OpenGround, engine::math::Identity());
    app.Step(1.0f / 60.0f);
    return land;
}

void Steer(int frame) {
    float a = static_cast<float>(frame) * 0.01f;
    ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.5f, std::cos(a) * 0.5f});
}

void BM_PlayerFrameOnTheTestLand(benchmark::State& state) {
    testsupport::TestLandScene land = SettledLand();
    auto& app = engine::Application::Instance();
    int frame = 0;
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        Steer(frame++);
        app.Step(1.0f / 60.0f);
    }
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}
BENCHMARK(BM_PlayerFrameOnTheTestLand)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The player's own update (probes, move, ground check) without the rest of the frame.
void BM_PlayerUpdateAlone(benchmark::State& state) {
    testsupport::TestLandScene land = SettledLand();
    int frame = 0;
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        Steer(frame++);
        land.player->Update();
    }
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}
BENCHMARK(BM_PlayerUpdateAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
