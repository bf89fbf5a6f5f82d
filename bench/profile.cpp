// What a profiled scope costs: off (the normal case, one test of a flag) and on (two clock reads
// and a record for the overlay's split).
#include "engine/core/EngineReset.h"
#include "engine/profile/ProfileScope.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ProfileScope(benchmark::State& state) {
    engine::ResetEngine();
    engine::Profiler& profiler = engine::Profiler::Instance();
    profiler.SetSummaryEnabled(state.range(0) != 0);
    profiler.BeginFrame();
    int work = 0;
    for (auto _ : state) {
        engine::ProfileScope scope("Physics");
        benchmark::DoNotOptimize(++work);
    }
    profiler.EndFrame();
    state.SetLabel(state.range(0) ? "on" : "off");
    engine::ResetEngine();
}
BENCHMARK(BM_ProfileScope)->Arg(0)->Arg(1);

} // namespace
