// Picture costs: decoding one UI sprite from its PNG, and building the rating pop-up template from
// disk with its sprites (what the first opening of a screen pays; later openings pay neither).
#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/SpriteResources.h"
#include "extension/gui/RateGUI.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Derived from this source file's own path: the first parent_path gives bench, the second the
// folder above it, where content lies. Moving this file to another depth breaks the path.
const std::string Content = (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();

void DecodeJoystickBase(benchmark::State& state) {
    const std::string file = Content + "/Textures/UI/JoystickBase.png"; // 256 x 256
    for (auto _ : state) {
        // Goes straight to the image loader by full path, so neither the content folder nor an
        // engine reset is needed here.
        engine::ImageFile::LoadResult loaded = engine::ImageFile::Load(file);
        if (!loaded.texture) {
            state.SkipWithError(loaded.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded.texture->Pixels().data());
    }
}
BENCHMARK(DecodeJoystickBase)->Unit(benchmark::kMicrosecond);

void CachedSpriteLookup(benchmark::State& state) {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(Content);
    // This first load, outside the timed loop, pays for reading the picture, so the loop times
    // only repeated lookups of the same path.
    engine::SpriteResources::LoadSprite("Textures/UI/StarOn");
    for (auto _ : state) benchmark::DoNotOptimize(engine::SpriteResources::LoadSprite("Textures/UI/StarOn").get());
    engine::ResetEngine();
}
BENCHMARK(CachedSpriteLookup);

void LoadRateGUITemplate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset, passes after the first would find the template and its sprites
        // already loaded, and the average would mix building with lookups. The content folder is
        // set after it, before timing resumes.
        engine::ResetEngine();
        engine::Resources::SetContentFolder(Content);
        state.ResumeTiming();
        if (!engine::Resources::Load<KeloExtension::GUI::RateGUI>("GUI/RateGUI")) {
            state.SkipWithError("GUI/RateGUI did not load");
            break;
        }
    }
    engine::ResetEngine();
}
BENCHMARK(LoadRateGUITemplate)->Unit(benchmark::kMicrosecond);

} // namespace
