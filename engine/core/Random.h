// The engine's random numbers: one seeded generator for the whole game, so that a run with a
// given `--seed` (or a test) repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr uint64_t DefaultSeed = 20261223;
    static void SetSeed(uint64_t seed);
    // An integer from `min` up to but excluding `max`; `min` when the range is empty.
    static int Range(int min, int max);
    // A float from `min` to `max`, both ends included.
    static float Range(float min, float max);
    static float Value(); // [0, 1]
    static std::mt19937_64& Generator();
};

} // namespace engine
