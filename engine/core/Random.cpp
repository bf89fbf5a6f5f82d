/*
 * Draws integers and floats from one shared Mersenne Twister, so results depend on the seed and on
 * the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator(DefaultSeed);
    return generator;
}

void Random::SetSeed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Drawing on [0, 1] inclusive keeps both ends reachable.
    double u = static_cast<double>(Generator()() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(min + (max - min) * u);
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace engine
