// Preference store costs: committing a frame's writes to the SQLite file, and reading a value.
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct BenchDir {
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyclimb-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("INVENTORY_QUANTITIES" + std::to_string(i));
    return keys;
}

// One frame that changed 1,000 values; only the commit at its end is timed.
void BM_CommitThousandWrites(benchmark::State& state) {
    BenchDir dir;
    auto store = engine::SqlitePreferenceStore::Open(dir.path);
    const auto keys = Keys(1000);
    int32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (size_t i = 0; i < keys.size(); ++i)
            if (i % 2 == 0) store->SetInt(keys[i], frame);
            else store->SetString(keys[i], "value " + std::to_string(frame));
        state.ResumeTiming();
        if (!store->Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_CommitThousandWrites)->Unit(benchmark::kMillisecond);

// The usual frame: one value changed.
void BM_CommitOneWrite(benchmark::State& state) {
    BenchDir dir;
    auto store = engine::SqlitePreferenceStore::Open(dir.path);
    int32_t frame = 0;
    for (auto _ : state) {
        store->SetInt("coin", ++frame);
        if (!store->Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_CommitOneWrite)->Unit(benchmark::kMicrosecond);

// A session's first save: it starts a new WAL, which used to sync the WAL and its folder on the
// game's thread. Each iteration is one session (open, one frame's writes, the timed commit,
// close); "worst_ms" is the slowest of those first commits.
void BM_FirstCommitOfASession(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePreferenceStore::Open(dir.path)->SetInt("coin", 0);
    double worst = 0;
    int32_t session = 0;
    for (auto _ : state) {
        auto store = engine::SqlitePreferenceStore::Open(dir.path);
        store->SetInt("coin", ++session);
        store->SetString("standing_land_id", "land_" + std::to_string(session));
        const auto start = std::chrono::steady_clock::now();
        if (!store->Commit()) state.SkipWithError("commit failed");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds * 1e3);
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_FirstCommitOfASession)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// A read through the game's static access point, among 1,000 stored keys.
void BM_ReadInt(benchmark::State& state) {
    BenchDir dir;
    engine::PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dir.path));
    const auto keys = Keys(1000);
    for (size_t i = 0; i < keys.size(); ++i) engine::PlayerPrefs::SetInt(keys[i], static_cast<int32_t>(i));
    engine::PlayerPrefs::SetInt("coin", 42);
    engine::PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("coin", 0));
    engine::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State& state) {
    engine::PlayerPrefs::SetString("standing_land_id", "land_0042");
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("standing_land_id", ""));
}
BENCHMARK(BM_ReadString);

} // namespace
