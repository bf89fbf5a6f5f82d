// Counts heap allocations by replacing the global operator new. Include it in exactly one source
// of a benchmark program (each bench/<name>.cpp is its own program).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport {
inline std::atomic<uint64_t> allocations{0};
inline uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }
} // namespace benchsupport

// Kept out of line: inlined into callers, GCC pairs `new` with the `free` inside and warns of a
// mismatch that the replacement pair does not have.
[[gnu::noinline]] void* operator new(size_t size) {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

#include <benchmark/benchmark.h>

namespace benchsupport {
// After the timed loop: the allocations made since `before`, per iteration, as counter `name`.
inline void ReportAllocations(benchmark::State& state, uint64_t before, const char* name = "allocs_per_frame") {
    state.counters[name] = static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
// After the timed loop: the time per item when each iteration handles `itemsPerIteration`.
inline void ReportTimePerItem(benchmark::State& state, int itemsPerIteration, const char* name) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * itemsPerIteration,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace benchsupport
