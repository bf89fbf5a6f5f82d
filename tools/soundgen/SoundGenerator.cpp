// Synthesises the game's sound effects and its music loop, and writes them as 16-bit mono WAV
// files: skyclimb_soundgen content/Sounds
// The output is the same on every run (fixed noise seed), so regenerating changes no bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small deterministic noise source (xorshift), so the files never change between runs.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

Samples Make(double seconds, const std::function<double(double t, double u)>& f) {
    const int n = int(seconds * Rate);
    Samples s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) s[size_t(i)] = f(double(i) / Rate, double(i) / n);
    // The last few milliseconds fade out, so the sound ends without a click.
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

double Decay(double t, double rate) { return std::exp(-t * rate); }
// A few milliseconds of fade-in, so nothing clicks at the start.
double Attack(double t, double seconds = 0.004) { return std::min(1.0, t / seconds); }

Samples Jump() {
    Sweep sweep;
    return Make(0.2, [&](double t, double u) {
        const double tone = sweep.Sine(320, 760, u);
        const double square = tone > 0 ? 0.35 : -0.35;
        return (0.6 * tone + 0.4 * square) * Attack(t) * Decay(t, 12) * 0.8;
    });
}

Samples Land() {
    Sweep sweep;
    Noise noise;
    LowPass lp;
    return Make(0.16, [&](double t, double u) {
        const double body = sweep.Sine(130, 55, u) * Decay(t, 25);
        const double dust = lp.Run(noise.Next(), 900) * Decay(t, 40) * 1.5;
        return (0.8 * body + dust) * Attack(t, 0.002) * 0.8;
    });
}

Samples HardLanding() {
    Sweep sweep;
    Noise noise;
    LowPass lp, crunch;
    return Make(0.5, [&](double t, double u) {
        const double body = sweep.Sine(95, 35, u) * Decay(t, 8);
        const double rumble = lp.Run(noise.Next(), 300) * Decay(t, 6) * 3.0;
        const double debris = crunch.Run(noise.Next(), 2500) * Decay(t, 18) * 0.8;
        return std::tanh(1.6 * (body + rumble + debris)) * Attack(t, 0.002) * 0.85;
    });
}

Samples Footstep() {
    Noise noise;
    LowPass lp;
    Sweep sweep;
    return Make(0.07, [&](double t, double u) {
        const double scuff = lp.Run(noise.Next(), 1400) * 2.0;
        const double tap = sweep.Sine(180, 110, u) * 0.4;
        return (scuff + tap) * Attack(t, 0.002) * Decay(t, 60) * 0.7;
    });
}

Samples Coin() {
    double phase = 0;
    return Make(0.32, [&](double t, double) {
        const double f = t < 0.07 ? 988.0 : 1318.5; // B5 then E6
        phase += 2 * Pi * f / Rate;
        const double local = t < 0.07 ? t : t - 0.07;
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        return tone * Attack(local, 0.002) * Decay(local, t < 0.07 ? 4 : 11) * 0.45;
    });
}

Samples Click() {
    double phase = 0;
    return Make(0.035, [&](double t, double) {
        phase += 2 * Pi * 2100 / Rate;
        return std::sin(phase) * Attack(t, 0.001) * Decay(t, 140) * 0.6;
    });
}

Samples Whoosh() {
    Noise noise;
    // A state-variable band-pass swept upward and back, with a rise-and-fall envelope.
    double low = 0, band = 0;
    return Make(0.55, [&](double, double u) {
        const double centre = 300 + 2200 * std::sin(Pi * u);
        const double f = 2 * std::sin(Pi * centre / Rate);
        const double q = 0.35;
        const double high = noise.Next() - low - q * band;
        band += f * high;
        low += f * band;
        const double envelope = std::pow(std::sin(Pi * u), 2);
        return band * envelope * 0.9;
    });
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Four bars at 120 beats per minute (C, G, A minor, F), two seconds each; every note ends inside
// its bar, so the end meets the start without a seam.
Samples MusicLoop() {
    const double bar = 2.0, beat = 0.5;
    const int chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
    const int bass[4] = {36, 43, 45, 41};
    Samples out(size_t(4 * bar * Rate), 0.0);
    auto addNote = [&](double start, double length, double hz, double level, auto wave) {
        const int first = int(start * Rate), count = int(length * Rate);
        for (int i = 0; i < count && first + i < int(out.size()); ++i) {
            const double t = double(i) / Rate;
            const double release = std::min(1.0, (length - t) / 0.03);
            out[size_t(first + i)] += wave(2 * Pi * hz * t) * level * Attack(t, 0.01) * release;
        }
    };
    auto triangle = [](double p) { return 2.0 / Pi * std::asin(std::sin(p)); };
    auto soft = [](double p) { return std::sin(p) + 0.2 * std::sin(2 * p); };
    for (int b = 0; b < 4; ++b) {
        const double start = b * bar;
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex)
            addNote(start + beatIndex * beat, beat * 0.9, NoteHz(bass[b]), 0.30, soft);
        for (int step = 0; step < 8; ++step) {
            const int note = chords[b][step % 3] + (step >= 6 ? 12 : 0);
            addNote(start + step * beat / 2, beat / 2 * 0.85, NoteHz(note + 12), 0.12, triangle);
        }
        for (int n = 0; n < 3; ++n) addNote(start, bar * 0.98, NoteHz(chords[b][n]), 0.06, soft);
    }
    return out;
}

// Every effect peaks at the same level, so none is much louder than another.
Samples Normalised(Samples s, double peak) {
    double loudest = 0;
    for (double v : s) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
        for (double& v : s) v *= peak / loudest;
    return s;
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        f.write(reinterpret_cast<const char*>(b), 4);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        f.write(reinterpret_cast<const char*>(b), 2);
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (double s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    return bool(f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: skyclimb_soundgen <output folder>\n"
                             "Writes jump, land, hard_landing, footstep, coin, click, whoosh and music_loop.wav.\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "skyclimb_soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const std::pair<const char*, Samples (*)()> sounds[] = {
        {"jump", Jump},   {"land", Land},   {"hard_landing", HardLanding}, {"footstep", Footstep},
        {"coin", Coin},   {"click", Click}, {"whoosh", Whoosh},           {"music_loop", MusicLoop},
    };
    for (const auto& [name, make] : sounds) {
        const auto path = dir / (std::string(name) + ".wav");
        const bool music = std::string(name) == "music_loop";
        if (!WriteWav(path, Normalised(make(), music ? 0.6 : 0.8))) {
            std::fprintf(stderr, "skyclimb_soundgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
