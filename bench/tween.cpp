// The cost of one frame with 10,000 running tweens, and the heap allocations a steady-state
// frame makes (counted through a replaced global operator new).
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>


namespace {

namespace tw = engine::tween;

void MeasureFrames(benchmark::State& state, int count) {
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 10; ++i) app.Step(1.0f / 60.0f);
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) app.Step(1.0f / 60.0f);
    benchsupport::ReportAllocations(state, before);
    benchsupport::ReportTimePerItem(state, count, "per_tween");
    state.counters["running"] = tw::ActiveTweens();
    engine::ResetEngine();
}

// Moving, turning and pulsing decorations: endless yoyo and restart loops on transforms.
void BM_FrameWithTransformTweens(benchmark::State& state) {
    engine::ResetEngine();
    const int Count = static_cast<int>(state.range(0));
    for (int i = 0; i < Count; ++i) {
        engine::Transform& t = engine::GameObject::Create("deco")->transform();
        switch (i % 3) {
        case 0:
            tw::DOLocalMove(t, engine::Vector3(0, 1, 0), 1.0f).SetEase(tw::Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
            break;
        case 1:
            tw::DOLocalRotate(t, engine::Vector3(0, 360, 0), 5.0f, tw::RotateMode::LocalAxisAdd)
                .SetEase(tw::Ease::Linear)
                .SetLoops(-1)
                .SetUpdate(tw::UpdateType::Unscaled);
            break;
        default: {
            auto seq = tw::Sequence::Create();
            seq.Append(tw::DOScale(t, 0.9f, 0.5f).SetEase(tw::Ease::InOutSine))
                .Append(tw::DOScale(t, 1.0f, 0.5f).SetEase(tw::Ease::InOutSine))
                .SetLoops(-1);
        }
        }
    }
    MeasureFrames(state, Count);
}
BENCHMARK(BM_FrameWithTransformTweens)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The plainest transform tween: a bobbing object, one local move looping back and forth.
void BM_FrameWithMoveTweens(benchmark::State& state) {
    engine::ResetEngine();
    const int Count = static_cast<int>(state.range(0));
    for (int i = 0; i < Count; ++i) {
        engine::Transform& t = engine::GameObject::Create("bob")->transform();
        tw::DOLocalMove(t, engine::Vector3(0, 1, 0), 1.0f).SetEase(tw::Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
    }
    MeasureFrames(state, Count);
}
BENCHMARK(BM_FrameWithMoveTweens)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Fills, fades and countdowns: value tweens through a getter and a setter, with an update callback.
void BM_FrameWithValueTweens(benchmark::State& state) {
    engine::ResetEngine();
    const int Count = static_cast<int>(state.range(0));
    std::vector<float> values(Count, 0.0f);
    float sink = 0;
    for (int i = 0; i < Count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        tw::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
            .SetEase(tw::Ease::OutQuad)
            .SetLoops(-1, tw::LoopType::Yoyo)
            .OnUpdate([v, &sink] { sink += *v; });
    }
    MeasureFrames(state, Count);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameWithValueTweens)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
