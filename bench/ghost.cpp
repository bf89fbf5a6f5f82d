// What racing a ghost costs, headless on the shipped content at the game's scale (the first
// climbing world's lands loaded, a few thousand pieces):
// - a frame of the game while the autopilot climbs the world's first land again beside the ghost
//   of its best climb, against the same frames with ghosts switched off, each with its heap
//   allocations per frame (frames in which a climb starts, when the best ghost is read from the
//   saved values, counted apart); headless (draw:0), or drawn too (draw:1: the renderer's and
//   the driver's CPU work, into a picture of 72 x 128 so that a software rasteriser's filling
//   does not swamp it), with the draw calls the see-through figure adds;
// - the race clock's own work in a frame alone: the player's pose taken down, the ghost's pose
//   blended and the live split found, on a land's shipped guide.
// Run with repetitions for the medians:
//   bench_ghost --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"
#include "game/race/GhostGuideC.h"
#include "game/race/GhostRecorder.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/PersonalBests.h"
#include "game/race/RaceClockC.h"

#include "AllocationCounter.h"
#include "OffscreenGl.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Step() { engine::Application::Instance().Step(kFrame); }
[[gnu::noinline]] void TimedStep() { Step(); }

PlayerC* Player() { return GameplayManagerC::Ins()->Player(); }
LandDataC& FirstClimbingLand() { return *DataManagerC::Ins()->Worlds()->Datas[1]->Datas.front(); }

// Puts the player on the land's start and a new autopilot on its climb; untimed.
AutopilotC* StartClimb(AutopilotC* old) {
    if (old) engine::Destroy(&old->gameObject());
    LandDataC& land = FirstClimbingLand();
    LandManagerC::Ins()->Go(land.ID);
    for (int i = 0; i < 600 && !(Player()->IsActivated() && LandManagerC::Ins()->StandingLand() == &land); ++i) Step();
    for (int i = 0; i < 10; ++i) Step();
    auto* pilot = engine::GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    pilot->onlyLand = land.ID;
    return pilot;
}

bool Done(const AutopilotC& pilot) {
    return pilot.CurrentState() == AutopilotC::State::Climbed || pilot.CurrentState() == AutopilotC::State::GaveUp;
}

// A frame of the climb, the ghost of the best climb beside it (ghosts:1) or not (ghosts:0),
// drawn (draw:1) or not (draw:0).
void BM_ClimbingFrame(benchmark::State& state) {
    const bool draw = state.range(1) != 0;
    if (draw && !benchsupport::Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::ResetEngine();
    GameScene::Load();
    while (!LandManagerC::Ins()->IsInitilized()) Step();
    // The best to race: one climb.
    AutopilotC* pilot = StartClimb(nullptr);
    while (!Done(*pilot)) Step();
    PersonalBests::SetGhostsOn(state.range(0) != 0);
    pilot = StartClimb(pilot);
    bool started = false;
    auto startToken = RaceClockC::OnLandStarted.Subscribe([&started](LandDataC*) { started = true; });
    engine::Renderer* renderer = draw ? benchsupport::Gl().renderer.get() : nullptr;
    if (renderer) {
        renderer->SetOutputSize(72, 128);
        for (int i = 0; i < 3; ++i) renderer->DrawFrame(); // the first frames fill the GPU's caches
    }
    uint64_t steady = 0, atStarts = 0, frames = 0, starts = 0, shown = 0, drawCalls = 0;
    for (auto _ : state) {
        started = false;
        const uint64_t before = benchsupport::Allocations();
        TimedStep();
        if (renderer) renderer->DrawFrame();
        const uint64_t made = benchsupport::Allocations() - before;
        if (renderer) drawCalls += renderer->Stats().drawCalls;
        if (started) atStarts += made, ++starts;
        else steady += made, ++frames;
        shown += RaceClockC::Ins()->ghost->IsShown();
        // Popups and the next climb, untimed.
        if (Done(*pilot) || engine::Time::TimeScale() <= 0) {
            state.PauseTiming();
            for (const char* popup : {"GiftGUIC", "NewLandGUIC"}) KeloExtension::GUI::GUIController::Ins()->Close(popup);
            for (int i = 0; i < 120 && engine::Time::TimeScale() <= 0; ++i) Step();
            pilot = StartClimb(pilot);
            state.ResumeTiming();
        }
    }
    RaceClockC::OnLandStarted.Unsubscribe(startToken);
    state.counters["allocs_per_frame"] = static_cast<double>(steady) / static_cast<double>(std::max<uint64_t>(frames, 1));
    state.counters["allocs_per_climb_start"] = static_cast<double>(atStarts) / static_cast<double>(std::max<uint64_t>(starts, 1));
    state.counters["ghost_shown_share"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
    if (renderer) state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(state.iterations());
    engine::ResetEngine();
    if (renderer) renderer->Reset();
}
// Five climbs headless; drawn, one and a bit (a software rasteriser takes its time).
BENCHMARK(BM_ClimbingFrame)->ArgNames({"ghosts", "draw"})->ArgsProduct({{0, 1}, {0}})->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_ClimbingFrame)->ArgNames({"ghosts", "draw"})->ArgsProduct({{0, 1}, {1}})->Unit(benchmark::kMicrosecond)->Iterations(1500);

// The clock's work of one frame of a climb, alone: the recorder takes the pose down, the
// ghost's pose is blended for the moment and the live split is looked up near the last one.
void BM_GhostWorkPerFrame(benchmark::State& state) {
    engine::ResetEngine();
    auto* worlds = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
    const GhostRecording& ghost = *GhostGuideC::For(*worlds->Datas[1]->Datas.front());
    GhostRecorder recorder;
    float time = 0;
    size_t near = ghost.samples.size();
    recorder.Begin(ghost.landID);
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        time += kFrame;
        if (time > ghost.seconds) {
            state.PauseTiming();
            time = 0;
            near = ghost.samples.size();
            recorder.Begin(ghost.landID);
            state.ResumeTiming();
        }
        GhostPose pose = ghost.PoseAt(time);
        pose.position.x += 0.3f * std::sin(time); // the player a little off the ghost's line
        recorder.Record(time, pose);
        near = ghost.NearestSample(pose.position, near, 45);
        benchmark::DoNotOptimize(near);
    }
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}
BENCHMARK(BM_GhostWorkPerFrame)->Unit(benchmark::kNanosecond);

} // namespace
