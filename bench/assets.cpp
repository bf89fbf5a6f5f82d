// Content loading costs: instantiating a 500-object template (target: under 1 ms) and loading
// every catalogue of the test fixture from disk (parse and build, no cache).
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "extension/RecylableObject.h"
#include "game/data/ListBoosterC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives the template's leaves one plain number and two references to other objects of the tree, so
// that building a copy involves links as well as values.
class BenchLink : public engine::Component {
public:
    float weight = 1;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<KeloExtension::RecylableObject> pooled;
    static void Describe(engine::FieldList& f) {
        f.field("weight", &BenchLink::weight).field("parent", &BenchLink::parent).field("pooled", &BenchLink::pooled);
    }
};
ENGINE_SERIALIZABLE(BenchLink);

// A root with 10 branches of 7 groups of 7 leaves: 1 + 10 + 70 + 420 = 501 objects.
std::string BigTemplate() {
    // Assembles the JSON from the inside out: the text of the leaves is repeated in every group,
    // and the text of the groups in every branch.
    std::string leaves;
    for (int i = 0; i < 6; ++i) {
        std::string leaf = R"({"name": "Leaf)" + std::to_string(i) + R"(", "transform": {"position": [1, 0, 0]},
            "components": [{"type": "BenchLink", "weight": 2, "parent": "..", "pooled": "/"}]})";
        // Each of these six leaves ends in a comma because a seventh, without one, always follows.
        // JSON allows no comma after the last element.
        leaves += leaf + ",";
    }
    leaves += R"({"name": "Leaf6", "components": [{"type": "RecylableObject"}]})";
    std::string groups;
    for (int g = 0; g < 7; ++g)
        groups += std::string(g ? "," : "") + R"({"name": "Group)" + std::to_string(g) + R"(", "children": [)" + leaves + "]}";
    std::string branches;
    for (int b = 0; b < 10; ++b)
        branches += std::string(b ? "," : "") + R"({"name": "Branch)" + std::to_string(b) + R"(", "children": [)" + groups + "]}";
    return R"({"name": "Big", "components": [{"type": "RecylableObject"}], "children": [)" + branches + "]}";
}

// Writes the template afresh and returns its folder, which the calling benchmark removes at its
// end. The temporary stream closes with its statement, so the file is complete before anything
// loads it.
std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / "skyclimb_bench_assets";
    std::filesystem::create_directories(folder / "Prefabs");
    std::ofstream(folder / "Prefabs/Big.json") << BigTemplate();
    return folder;
}

// Times copying alone: the template is loaded once, before the loop.
void InstantiateBigTemplate(benchmark::State& state) {
    engine::ResetEngine();
    auto folder = BenchFolder();
    engine::Resources::SetContentFolder(folder.string());
    engine::GameObject* big = engine::Resources::Load<engine::GameObject>("Prefabs/Big");
    if (!big) {
        state.SkipWithError("the template did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*big);
        benchmark::DoNotOptimize(copy);
        // Each copy is destroyed off the clock, which keeps the scene from growing with the
        // iteration count.
        state.PauseTiming();
        engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 501;
    engine::ResetEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(InstantiateBigTemplate)->Unit(benchmark::kMicrosecond);

// Times reading and building the template. The engine is reset before each load, off the clock, so
// that no iteration gets the object loaded by the one before; the reset also clears the need for a
// separate destroy step.
void LoadBigTemplate(benchmark::State& state) {
    auto folder = BenchFolder();
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngine();
        engine::Resources::SetContentFolder(folder.string());
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::Resources::Load<engine::GameObject>("Prefabs/Big"));
    }
    engine::ResetEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadBigTemplate)->Unit(benchmark::kMicrosecond);

void LoadFixtureCatalogues(benchmark::State& state) {
    // Goes two levels up from this source's path, from bench/assets.cpp to the folder holding both
    // bench and tests. The path is the one given at compile time, so the source tree must still be
    // there when the benchmark runs.
    const std::string fixtures =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/catalogue").string();
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngine();
        engine::Resources::SetContentFolder(fixtures);
        state.ResumeTiming();
        // The chain stops at the first catalogue that gives null, so a time counts only when all
        // four have loaded.
        bool ok = engine::Resources::Load<ListShopDataC>("Datas/_List/Skins") &&
                  engine::Resources::Load<ListShopDataC>("Datas/_List/Hats") &&
                  engine::Resources::Load<ListBoosterC>("Datas/_List/Boosters") &&
                  engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
        // Marking the run as failed does not leave a range-based loop by itself, hence the break.
        // The reset below still runs.
        if (!ok) {
            state.SkipWithError("a fixture catalogue did not load");
            break;
        }
    }
    engine::ResetEngine();
}
BENCHMARK(LoadFixtureCatalogues)->Unit(benchmark::kMicrosecond);

} // namespace
