// The UI's per-frame CPU cost on a busy screen: 20 panels of 15 buttons with labels (600
// graphics): finding the graphic under a finger (target: under 10 us), and building the draw
// list. The buttons are
// plain colour, or show a sprite of their own texture under the font's labels.
#include "AllocationCounter.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRaycastList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BuildScreen(bool sprites = false) {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR); // the labels' font
    std::shared_ptr<engine::Sprite> sprite;
    if (sprites) {
        sprite = std::make_shared<engine::Sprite>();
        sprite->texture = engine::Texture::Solid(engine::Color::White(), "Button");
    }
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
            rect->gameObject().AddComponent<engine::Image>()->sprite = sprite;
            rect->gameObject().AddComponent<engine::Button>();
            auto* label = engine::RectTransform::CreateObject("Label", rect);
            label->StretchToParent();
            label->gameObject().AddComponent<engine::Text>()->SetText("Go");
        }
    }
}

// Argument 0: along a row of buttons in the middle of the screen; 1: over nothing, the worst
// case, where every rect on the screen is placed; 2: the first touch after the screen changed,
// which gathers the list again.
void BM_RaycastTop(benchmark::State& state) {
    BuildScreen();
    const float y = state.range(0) == 1 ? 10.0f : 600.0f;
    float x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 7;
        if (state.range(0) == 2) engine::UIRaycastList::MarkChanged();
        benchmark::DoNotOptimize(engine::EventSystem::RaycastTop({x, y}));
    }
}
BENCHMARK(BM_RaycastTop)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Argument 1: the buttons show a sprite.
void BM_BuildDrawList(benchmark::State& state) {
    BuildScreen(state.range(0) != 0);
    std::vector<engine::UIDrawBatch> batches;
    for (int i = 0; i < 3; ++i) engine::UIDrawList::Build(batches); // settle the buffers
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        engine::UIDrawList::Build(batches);
        benchmark::DoNotOptimize(batches.data());
    }
    benchsupport::ReportAllocations(state, before, "allocs_per_build");
    state.counters["batches"] = static_cast<double>(batches.size());
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
