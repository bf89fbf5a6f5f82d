// The land generator's random numbers: a deterministic xorshift, so a recipe always gives the same land.
#pragma once

#include <cstdint>

namespace landgen {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    // In [0, 1).
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state >> 11) / double(1ull << 53);
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }

private:
    uint64_t state;
};

} // namespace landgen
