// The cost of one frame with 10,000 components that override Update, and the heap allocations
// a steady-state frame makes (counted through a replaced global operator new).
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>



namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void BM_FrameWith10kUpdates(benchmark::State& state) {
    engine::ResetEngine();
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 10; ++i) app.Step(1.0f / 60.0f);

    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) app.Step(1.0f / 60.0f);
    benchsupport::ReportAllocations(state, before);
    // Seconds per component update, shown with an SI prefix ("7n" is 7 ns).
    benchsupport::ReportTimePerItem(state, count, "per_update");
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMicrosecond);

} // namespace
