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

void* operator new(size_t size) {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
