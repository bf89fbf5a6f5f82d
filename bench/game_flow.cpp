// The running game, headless: streaming a world of 8 lands (the main-thread work per land,
// without the loading sequence's waits, and the worst frame while streaming), and one steady
// frame of the shipped game on its loaded first world with its heap allocations.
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
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLands = 8;

// The shipped content plus two worlds of 8 lands each ("EightA", "EightB"), every land a copy of
// the first shipped land's template at its own place, in a folder of its own.
class EightLandContent {
public:
    EightLandContent() {
        folder = fs::temp_directory_path() / "skyclimb_bench_game_flow";
        fs::remove_all(folder);
        fs::copy(SKYCLIMB_CONTENT_DIR, folder, fs::copy_options::recursive);
        std::stringstream land;
        land << std::ifstream(folder / "Lands/Meadow1.json").rdbuf();
        const std::string templateText = land.str();
        std::string worlds;
        for (char world : {'A', 'B'}) {
            std::string datas;
            for (int i = 1; i <= kLands; ++i) {
                const std::string asset = std::string("Eight") + world + std::to_string(i);
                std::ofstream(folder / ("Datas/Lands/" + asset + ".json"))
                    << R"({"type": "LandDataC", "ID": ")" << asset << R"(", "ScenePosition": [)"
                    << (world == 'A' ? 0 : 200) << ", " << 7 * i << ", " << 22 * i << "]}";
                std::string text = templateText;
                text.replace(text.find("Datas/Lands/Meadow1"), 19, "Datas/Lands/" + asset);
                text.replace(text.find("Datas/Lands/Meadow1"), 19, "Datas/Lands/" + asset); // the checkpoint's
                std::ofstream(folder / ("Lands/" + asset + ".json")) << text;
                datas += std::string(i > 1 ? ", " : "") + "\"Datas/Lands/" + asset + "\"";
            }
            std::ofstream(folder / (std::string("Datas/Worlds/Eight") + world + ".json"))
                << R"({"type": "WorldDatasC", "ID": "eight_)" << world << R"(", "Datas": [)" << datas << "]}";
            worlds += std::string(world == 'A' ? "" : ", ") + "\"Datas/Worlds/Eight" + world + "\"";
        }
        std::ofstream(folder / "Datas/_List/Worlds.json")
            << R"({"type": "ListWorldDataC", "ID": "worlds", "Datas": [)" << worlds << "]}";
    }
    ~EightLandContent() { fs::remove_all(folder); }
    std::string Folder() const { return folder.string(); }

private:
    fs::path folder;
};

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
        const bool removed = lands.currentLoadingProgress != before && destroyed < kLands && lands.lands.empty();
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
    void Add(const StreamTimes& times) {
        state.SetIterationTime(times.work);
        work += times.work;
        worst = std::max(worst, times.worst);
        ++loads;
    }
    ~StreamTotals() {
        state.counters["us_per_land"] = work / std::max(loads, 1) / kLands * 1e6;
        state.counters["worst_frame_us"] = worst * 1e6;
    }

private:
    benchmark::State& state;
    double work = 0, worst = 0;
    int loads = 0;
};

void BM_StreamAWorldOfEightLands(benchmark::State& state) {
    EightLandContent content;
    StartGame(content.Folder());
    ListWorldDataC& worlds = *DataManagerC::Ins()->Worlds();
    StreamWorld(worlds.Datas[1]); // every template read once
    {
        StreamTotals totals(state);
        int loads = 0;
        for (auto _ : state) totals.Add(StreamWorld(worlds.Datas[loads++ % 2]));
    }
    engine::ResetEngine();
}
BENCHMARK(BM_StreamAWorldOfEightLands)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The first load of each template: the files are read and parsed on the worker thread, the
// main thread waits for them at the start of a frame when they are not ready.
void BM_FirstStreamOfEightLands(benchmark::State& state) {
    EightLandContent content;
    {
        StreamTotals totals(state);
        for (auto _ : state) {
            state.PauseTiming();
            StartGame(content.Folder());
            WorldDatasC* eight = DataManagerC::Ins()->Worlds()->Datas[1];
            state.ResumeTiming();
            totals.Add(StreamWorld(eight));
        }
    }
    engine::ResetEngine();
}
BENCHMARK(BM_FirstStreamOfEightLands)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the shipped game on its first world, the player walking in a slow circle.
void BM_GameFrameOnALoadedWorld(benchmark::State& state) {
    StartGame(SKYCLIMB_CONTENT_DIR);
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
