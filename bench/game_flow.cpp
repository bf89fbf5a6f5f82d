// The running game, headless: streaming the course's largest world (the main-thread work per
// land, without the loading sequence's waits, and the worst frame while streaming), and one
// steady frame of the shipped game on that world with its heap allocations.
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandManagerC.h"
#include "game/player/ControlPositionJoyStick.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// The streaming benchmarks load the shipped course's largest world, alternating with the next
// largest, so each load replaces a whole world.
// The size of a world: the bytes of its land templates, which grow with the pieces in them.
uintmax_t WorldSize(const WorldDatasC& world) {
    uintmax_t bytes = 0;
    for (const LandDataC* land : world.Datas) {
        const fs::path file = fs::path(SKYCLIMB_CONTENT_DIR) / ("Lands/" + land->name() + ".json");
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

void Step() { engine::Application::Instance().Step(kFrame); }

void StartGame(const std::string& content) {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(content);
    GameScene::Load();
    while (!LandManagerC::Ins()->IsInitilized()) Step();
    for (int i = 0; i < 70; ++i) Step();
}

// Loads `world` and reports the main-thread time of the frames that destroyed or placed a land
// (the rest of the sequence is its waits) and the worst frame.
struct StreamTimes {
    double work = 0;
    double worst = 0;
};
StreamTimes StreamWorld(WorldDatasC* world) {
    LandManagerC& lands = *LandManagerC::Ins();
    const int landsBefore = static_cast<int>(lands.lands.size());
    StreamTimes times;
    bool loading = true;
    lands.Load(world, false, [&loading] { loading = false; });
    size_t count = lands.lands.size();
    int destroyed = 0;
    while (loading) {
        const int before = lands.currentLoadingProgress;
        const auto start = Clock::now();
        Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        times.worst = std::max(times.worst, seconds);
        const bool placed = lands.lands.size() != count;
        const bool removed = lands.currentLoadingProgress != before && destroyed < landsBefore && lands.lands.empty();
        if (removed) ++destroyed;
        if (placed || removed) times.work += seconds;
        count = lands.lands.size();
    }
    return times;
}

// Sums the streams of a benchmark: each iteration's manual time is its streaming work; the
// counters are the work per land and the worst frame of all.
class StreamTotals {
public:
    explicit StreamTotals(benchmark::State& s) : state(s) {}
    void Add(const StreamTimes& times, size_t landsPlaced) {
        state.SetIterationTime(times.work);
        work += times.work;
        worst = std::max(worst, times.worst);
        lands += static_cast<double>(landsPlaced);
    }
    ~StreamTotals() {
        state.counters["us_per_land"] = work / std::max(lands, 1.0) * 1e6;
        state.counters["worst_frame_us"] = worst * 1e6;
    }

private:
    benchmark::State& state;
    double work = 0, worst = 0, lands = 0;
};

void BM_StreamTheLargestWorld(benchmark::State& state) {
    StartGame(SKYCLIMB_CONTENT_DIR);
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
// worker thread, the main thread waits for them at the start of a frame when they are not ready.
void BM_FirstStreamOfTheLargestWorld(benchmark::State& state) {
    {
        StreamTotals totals(state);
        for (auto _ : state) {
            state.PauseTiming();
            StartGame(SKYCLIMB_CONTENT_DIR);
            WorldDatasC* largest = LargestWorlds(*DataManagerC::Ins()->Worlds()).first;
            state.ResumeTiming();
            totals.Add(StreamWorld(largest), largest->Datas.size());
            state.SetLabel(largest->ID);
        }
    }
    engine::ResetEngine();
}
BENCHMARK(BM_FirstStreamOfTheLargestWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the shipped game on its largest world, the player walking in a slow circle.
void BM_GameFrameOnALoadedWorld(benchmark::State& state) {
    StartGame(SKYCLIMB_CONTENT_DIR);
    StreamWorld(LargestWorlds(*DataManagerC::Ins()->Worlds()).first);
    int frame = 0;
    for (int i = 0; i < 120; ++i, ++frame) {
        const float a = static_cast<float>(frame) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.3f, std::cos(a) * 0.3f});
        Step();
    }
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        const float a = static_cast<float>(frame++) * 0.01f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({std::sin(a) * 0.3f, std::cos(a) * 0.3f});
        Step();
    }
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}
BENCHMARK(BM_GameFrameOnALoadedWorld)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
