// The running game, headless, on the shipped content: streaming the course's largest world (the
// main-thread work per land, without the loading sequence's waits, and the worst frame while
// streaming, in CPU time and in time the main thread spent off the CPU, waiting), a playing frame
// of the game with the player walking on Ice Peak's first land while 1, 4 or 8 of its lands are
// loaded, or every land of the course, and the autopilot climbing Ice Peak at 30, 60 and 144
// frames a second. Each frame figure comes with its heap allocations. Run with repetitions for
// the medians:
//   bench_game_flow --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/PlayerC.h"
#include "game/screens/GiftGUIC.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kIcePeak = "Datas/Worlds/Ice";

// The CPU time of the calling thread, in seconds: the main thread's own work, without the file
// worker's and without the time it spent waiting.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The streaming benchmarks load the shipped course's largest world, alternating with the next
// largest, so each load replaces a whole world.
// The size of a world: the bytes of its land templates, which grow with the pieces in them.
uintmax_t WorldSize(const WorldDatasC& world) {
    uintmax_t bytes = 0;
    for (const LandDataC* land : world.Datas) {
        const fs::path file = fs::path(engine::Resources::ContentFolder()) / ("Lands/" + land->name() + ".json");
        std::error_code error;
        const uintmax_t size = fs::file_size(file, error);
        if (!error) bytes += size;
    }
    return bytes;
}

// The largest world first, then the next largest.
std::pair<WorldDatasC*, WorldDatasC*> LargestWorlds(ListWorldDataC& worlds) {
    std::vector<WorldDatasC*> sorted(worlds.Datas.begin(), worlds.Datas.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](WorldDatasC* a, WorldDatasC* b) { return WorldSize(*a) > WorldSize(*b); });
    return {sorted[0], sorted.size() > 1 ? sorted[1] : sorted[0]};
}

void Step(float dt = kFrame) { engine::Application::Instance().Step(dt); }
// The frames a benchmark times, apart from those that set it up, so that a profiler can count
// them alone: valgrind --tool=callgrind --toggle-collect='*TimedStep*' bench_game_flow ...
[[gnu::noinline]] void TimedStep(float dt = kFrame) { Step(dt); }

void StartGame() {
    engine::ResetEngine();
    GameScene::Load();
    while (!LandManagerC::Ins()->IsInitilized()) Step();
    for (int i = 0; i < 70; ++i) Step();
}

PlayerC* Player() { return GameplayManagerC::Ins()->Player(); }

// A pop-up that pauses the game (a walking offer) is closed as a player would close it, and the
// game stepped until it plays again. Returns whether one was open.
bool ClosePausingPopup(float dt = kFrame) {
    if (engine::Time::TimeScale() > 0) return false;
    KeloExtension::GUI::GUIController::Ins()->Close<GiftGUIC>();
    for (int i = 0; i < 600 && engine::Time::TimeScale() <= 0; ++i) Step(dt);
    return true;
}

// Loads `world` through the land manager and places the player on its first land.
void LoadAndStandOnFirstLand(WorldDatasC* world) {
    LandManagerC& lands = *LandManagerC::Ins();
    bool loading = true;
    lands.Load(world, false, [&loading] { loading = false; });
    while (loading) Step();
    lands.Go(*world->Datas.front());
    for (int i = 0; i < 30; ++i) Step();
}

// Loads `world` and reports the main-thread time of the frames that destroyed or placed a land
// (the rest of the sequence is its waits) and the worst frame, on the wall clock and on the main
// thread's CPU clock: the difference is time the main thread did not run (waiting for the file
// worker, or taken off the CPU by the machine). The frames come 1/60 s apart, as the game's do,
// so the worker has the time between frames it has in the game to read files and decode sounds.
struct StreamTimes {
    double work = 0;
    double worst = 0;
    double worstCpu = 0;
    double offCpu = 0;
    uint64_t waits = 0; // loads the main thread had to wait for the file worker for
};
StreamTimes StreamWorld(WorldDatasC* world) {
    LandManagerC& lands = *LandManagerC::Ins();
    const int landsBefore = static_cast<int>(lands.lands.size());
    StreamTimes times;
    const uint64_t waitsBefore = engine::Resources::LoadsWaitedFor();
    bool loading = true;
    lands.Load(world, false, [&loading] { loading = false; });
    size_t count = lands.lands.size();
    int destroyed = 0;
    while (loading) {
        const int before = lands.currentLoadingProgress;
        const auto start = Clock::now();
        const double cpuStart = ThreadSeconds();
        Step();
        const double cpu = ThreadSeconds() - cpuStart;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)));
        times.worst = std::max(times.worst, seconds);
        times.worstCpu = std::max(times.worstCpu, cpu);
        times.offCpu += std::max(0.0, seconds - cpu);
        const bool placed = lands.lands.size() != count;
        const bool removed = lands.currentLoadingProgress != before && destroyed < landsBefore && lands.lands.empty();
        if (removed) ++destroyed;
        if (placed || removed) times.work += seconds;
        count = lands.lands.size();
    }
    times.waits = engine::Resources::LoadsWaitedFor() - waitsBefore;
    return times;
}

// Sums the streams of a benchmark: each iteration's manual time is its streaming work; the
// counters are the work per land, the worst frame of all (wall and CPU), the main thread's time
// off the CPU per load, and the loads it had to wait for the file worker for.
class StreamTotals {
public:
    explicit StreamTotals(benchmark::State& s) : state(s) {}
    void Add(const StreamTimes& times, size_t landsPlaced) {
        state.SetIterationTime(times.work);
        waits += static_cast<double>(times.waits);
        work += times.work;
        worst = std::max(worst, times.worst);
        worstCpu = std::max(worstCpu, times.worstCpu);
        offCpu += times.offCpu;
        lands += static_cast<double>(landsPlaced);
        ++loads;
    }
    ~StreamTotals() {
        state.counters["us_per_land"] = work / std::max(lands, 1.0) * 1e6;
        state.counters["worst_frame_us"] = worst * 1e6;
        state.counters["worst_frame_cpu_us"] = worstCpu * 1e6;
        state.counters["off_cpu_us_per_load"] = offCpu / std::max(loads, 1.0) * 1e6;
        state.counters["waits_per_load"] = waits / std::max(loads, 1.0);
    }

private:
    benchmark::State& state;
    double work = 0, worst = 0, worstCpu = 0, offCpu = 0, lands = 0, loads = 0, waits = 0;
};

void BM_StreamTheLargestWorld(benchmark::State& state) {
    StartGame();
    auto [largest, next] = LargestWorlds(*DataManagerC::Ins()->Worlds());
    StreamWorld(next);
    StreamWorld(largest); // every template read once
    {
        StreamTotals totals(state);
        int loads = 0;
        for (auto _ : state) {
            WorldDatasC* world = loads++ % 2 ? largest : next;
            totals.Add(StreamWorld(world), world->Datas.size());
        }
        state.SetLabel(largest->ID + " and " + next->ID);
    }
    engine::ResetEngine();
}
BENCHMARK(BM_StreamTheLargestWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The first load of each template of the largest world: the files are read and parsed on the
// worker thread while the main thread goes on with its frames.
void BM_FirstStreamOfTheLargestWorld(benchmark::State& state) {
    {
        StreamTotals totals(state);
        for (auto _ : state) {
            state.PauseTiming();
            StartGame();
            WorldDatasC* largest = LargestWorlds(*DataManagerC::Ins()->Worlds()).first;
            state.ResumeTiming();
            totals.Add(StreamWorld(largest), largest->Datas.size());
            state.SetLabel(largest->ID);
        }
    }
    engine::ResetEngine();
}
BENCHMARK(BM_FirstStreamOfTheLargestWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A world made for the bench: Ice Peak's first `count` lands, or (count 0) Ice Peak's lands and
// then every other land of the course, so the player always starts on the same land.
std::unique_ptr<WorldDatasC> IcePeakWith(int count) {
    auto world = std::make_unique<WorldDatasC>();
    world->ID = "bench_world";
    auto* ice = engine::Resources::Load<WorldDatasC>(kIcePeak);
    for (LandDataC* land : ice->Datas)
        if (count == 0 || static_cast<int>(world->Datas.size()) < count) world->Datas.push_back(land);
    if (count == 0)
        for (WorldDatasC* other : DataManagerC::Ins()->Worlds()->Datas)
            if (other != ice)
                for (LandDataC* land : other->Datas) world->Datas.push_back(land);
    return world;
}

// One playing frame of the shipped game, the player walking in a slow circle on Ice Peak's first
// land, with `lands` lands loaded (0: every land of the course). A pop-up that pauses the game is
// closed outside the timing, so every timed frame plays.
void BM_GameFrame(benchmark::State& state) {
    StartGame();
    std::unique_ptr<WorldDatasC> world = IcePeakWith(static_cast<int>(state.range(0)));
    LoadAndStandOnFirstLand(world.get());
    int frame = 0;
    auto walk = [&frame] {
        const float a = static_cast<float>(frame++) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.3f, std::cos(a) * 0.3f});
        TimedStep();
    };
    for (int i = 0; i < 120; ++i) walk();
    ClosePausingPopup();
    int popups = 0;
    const uint64_t before = benchsupport::Allocations();
    uint64_t untimed = 0;
    for (auto _ : state) {
        walk();
        if (engine::Time::TimeScale() <= 0) {
            state.PauseTiming();
            const uint64_t at = benchsupport::Allocations();
            popups += ClosePausingPopup();
            untimed += benchsupport::Allocations() - at;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchsupport::Allocations() - before - untimed) / static_cast<double>(state.iterations());
    state.counters["lands"] = static_cast<double>(LandManagerC::Ins()->lands.size());
    state.counters["popups_closed"] = popups;
    state.counters["player_y"] = Player()->transform().Position().y;
    engine::ResetEngine();
}
BENCHMARK(BM_GameFrame)->ArgName("lands")->Arg(1)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMicrosecond);

// The autopilot climbing Ice Peak from its first land at `hz` frames a second: each iteration is
// one second of play (`hz` frames), so the time per iteration is the CPU a second of the game
// takes at that frame rate. The same 40 seconds of the climb at every rate, timed on the second
// time up, once every screen, effect and sound on the way has been shown once.
void BM_AutopilotOnIcePeak(benchmark::State& state) {
    constexpr int kSeconds = 40;
    const int hz = static_cast<int>(state.range(0));
    const float dt = 1.0f / static_cast<float>(hz);
    StartGame();
    auto* ice = engine::Resources::Load<WorldDatasC>(kIcePeak);
    auto climbFromTheStart = [&] {
        LandManagerC::Ins()->Go(*ice->Datas.front());
        for (int i = 0; i < 60 * hz && !(LandManagerC::Ins()->currentWorld == ice && Player()->IsActivated()); ++i) Step(dt);
        AutopilotC* pilot = engine::GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
        pilot->onlyThisWorld = true;
        for (int i = 0; i < hz; ++i) Step(dt);
        return pilot;
    };
    AutopilotC* first = climbFromTheStart();
    for (int i = 0; i < kSeconds * hz; ++i) Step(dt);
    engine::Destroy(&first->gameObject());
    AutopilotC* pilot = climbFromTheStart();
    const uint64_t before = benchsupport::Allocations();
    uint64_t allocatingFrames = 0;
    for (auto _ : state)
        for (int i = 0; i < hz; ++i) {
            const uint64_t at = benchsupport::Allocations();
            TimedStep(dt);
            allocatingFrames += benchsupport::Allocations() != at;
        }
    const auto frames = static_cast<double>(state.iterations() * static_cast<uint64_t>(hz));
    state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::Allocations() - before) / frames;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["lands_climbed"] = static_cast<double>(pilot->LandsClimbed().size());
    state.counters["player_y"] = Player()->transform().Position().y;
    engine::ResetEngine();
}
BENCHMARK(BM_AutopilotOnIcePeak)->ArgName("hz")->Arg(30)->Arg(60)->Arg(144)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
