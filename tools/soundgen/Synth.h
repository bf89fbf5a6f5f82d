// Small synthesis helpers shared by the sound generator's effects and music: deterministic noise,
// filters, envelopes, note pitches and sample buffers at the tool's one sample rate.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small deterministic noise source (xorshift), so the files never change between runs.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state(seed) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

// `seconds` of `f(t, u)` (t in seconds, u from 0 to 1 over the sound); the last few milliseconds
// fade out, so the sound ends without a click.
inline Samples Make(double seconds, const std::function<double(double t, double u)>& f) {
    const int n = int(seconds * Rate);
    Samples s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) s[size_t(i)] = f(double(i) / Rate, double(i) / n);
    const int fade = std::min(n, Rate / 200);
    for (int i = 0; i < fade; ++i) s[size_t(n - 1 - i)] *= double(i) / fade;
    return s;
}

// Phase-accurate sweep: the frequency moves from f0 to f1 exponentially over the sound.
struct Sweep {
    double phase = 0;
    double Sine(double f0, double f1, double u) {
        phase += 2 * Pi * f0 * std::pow(f1 / f0, u) / Rate;
        return std::sin(phase);
    }
};

// A one-pole low-pass, enough to soften noise into thuds and steps.
struct LowPass {
    double y = 0;
    double Run(double x, double cutoff) {
        const double a = 1 - std::exp(-2 * Pi * cutoff / Rate);
        y += a * (x - y);
        return y;
    }
};

// A state-variable band-pass around `centre` Hz; `q` below 1 narrows it.
struct BandPass {
    double low = 0, band = 0;
    double Run(double x, double centre, double q) {
        const double f = 2 * std::sin(Pi * std::min(centre, Rate / 6.0) / Rate);
        const double high = x - low - q * band;
        band += f * high;
        low += f * band;
        return band;
    }
};

inline double Decay(double t, double rate) { return std::exp(-t * rate); }
// A few milliseconds of fade-in, so nothing clicks at the start.
inline double Attack(double t, double seconds = 0.004) { return std::min(1.0, t / seconds); }
inline double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Every sound peaks at the same level, so none is much louder than another.
inline Samples Normalised(Samples s, double peak) {
    double loudest = 0;
    for (double v : s) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
        for (double& v : s) v *= peak / loudest;
    return s;
}

} // namespace synth
