// A land authored as content: a 200-tile floor (mesh, shared material and box collider per tile)
// loaded from disk, and a live copy made of it, then the first physics query that brings the new
// colliders into the world.
#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Tiles = 200;

// Both benchmarks write the same folder under the system's temp directory and remove it when they
// finish, so two runs at once would disturb each other. Files left there under the same names are
// overwritten. Each stream is a temporary that closes at the end of its statement, so the files
// are complete before the path is returned.
std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / "skyclimb_bench_scene_content";
    std::filesystem::create_directories(folder / "Materials");
    std::filesystem::create_directories(folder / "Prefabs");
    std::ofstream(folder / "Materials/Grass.json") << R"({"type": "MaterialAsset", "color": "#6FD46A"})";
    std::string tiles;
    // Tiles fill rows of 20 along x, with i / 20 as the row along z: tile 45 lands at x 5, z 2,
    // and the 200 tiles make 10 rows. The comma goes before every tile but the first, which keeps
    // the JSON array valid.
    for (int i = 0; i < Tiles; ++i)
        tiles += std::string(i ? "," : "") + R"({"name": "Tile", "transform": {"position": [)" + std::to_string(i % 20) +
                 ", -0.5, " + std::to_string(i / 20) + R"(]}, "components": [{"type": "MeshFilter", "mesh": "Cube"},
                 {"type": "MeshRenderer", "material": "Materials/Grass"}, {"type": "BoxCollider"}]})";
    std::ofstream(folder / "Prefabs/Floor.json") << R"({"children": [)" + tiles + "]}";
    return folder;
}

void LoadContentFloor(benchmark::State& state) {
    auto folder = BenchFolder();
    for (auto _ : state) {
        state.PauseTiming();
        // Resetting on each pass makes the timed load build the floor anew; it stays untimed with
        // the folder setting.
        engine::ResetEngine();
        engine::Resources::SetContentFolder(folder.string());
        state.ResumeTiming();
        if (!engine::Resources::Load<engine::GameObject>("Prefabs/Floor")) {
            state.SkipWithError("the floor did not load");
            break;
        }
    }
    state.counters["tiles"] = Tiles;
    engine::ResetEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadContentFloor)->Unit(benchmark::kMicrosecond);

void PlaceContentFloor(benchmark::State& state) {
    engine::ResetEngine();
    auto folder = BenchFolder();
    engine::Resources::SetContentFolder(folder.string());
    engine::GameObject* floor = engine::Resources::Load<engine::GameObject>("Prefabs/Floor");
    if (!floor) {
        state.SkipWithError("the floor did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*floor);
        // The ray falls from y 3 at x 5.2, z 5.2, over tile 105, centred at x 5, z 5.
        benchmark::DoNotOptimize(engine::Physics::Raycast({5.2f, 3, 5.2f}, {0, -1, 0}));
        state.PauseTiming();
        // Removing the copy untimed keeps floors from piling up, so each query meets the same
        // number of new colliders.
        engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["tiles"] = Tiles;
    engine::ResetEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(PlaceContentFloor)->Unit(benchmark::kMicrosecond);

} // namespace
