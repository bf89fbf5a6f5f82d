// The UI's per-frame CPU cost on a busy screen: 20 panels of 15 buttons with labels (600
// graphics): finding the graphic under a finger, and building the draw list.
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

#include <benchmark/benchmark.h>

namespace {

void BuildScreen() {
    engine::ResetEngine();
    auto* canvas = engine::RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        auto* panel = engine::RectTransform::CreateObject("Panel", canvas);
        panel->StretchToParent();
        for (int b = 0; b < 15; ++b) {
            auto* rect = engine::RectTransform::CreateObject("Button", panel);
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->anchoredPosition = {40.0f + 45 * b, 40.0f + 60 * p};
            rect->sizeDelta = {40, 40};
            rect->gameObject().AddComponent<engine::Image>();
            rect->gameObject().AddComponent<engine::Button>();
            auto* label = engine::RectTransform::CreateObject("Label", rect);
            label->StretchToParent();
            label->gameObject().AddComponent<engine::Text>()->SetText("Go");
        }
    }
}

void BM_RaycastTop(benchmark::State& state) {
    BuildScreen();
    float x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 7;
        benchmark::DoNotOptimize(engine::EventSystem::RaycastTop({x, 600}));
    }
}
BENCHMARK(BM_RaycastTop);

void BM_BuildDrawList(benchmark::State& state) {
    BuildScreen();
    std::vector<engine::UIDrawBatch> batches;
    for (auto _ : state) {
        engine::UIDrawList::Build(batches);
        benchmark::DoNotOptimize(batches.data());
    }
    state.counters["batches"] = static_cast<double>(batches.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
