// Synthesises the game's sound effects and its music loops, and writes them as mono Ogg Vorbis
// files at 22,050 Hz: skyclimb_soundgen content/Sounds
// The output is the same on every run (fixed noise seeds), so regenerating changes no bytes.
#include "MusicLoops.h"
#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace synth;

namespace {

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

// A footstep with its own seed and pitch, so steps in a row do not sound the same.
Samples FootstepVariant(uint32_t seed, double pitch) {
    Noise noise(seed);
    LowPass lp;
    Sweep sweep;
    return Make(0.07, [&](double t, double u) {
        const double scuff = lp.Run(noise.Next(), 1400 * pitch) * 2.0;
        const double tap = sweep.Sine(180 * pitch, 110 * pitch, u) * 0.4;
        return (scuff + tap) * Attack(t, 0.002) * Decay(t, 60) * 0.7;
    });
}
Samples Footstep2() { return FootstepVariant(0x1234567u, 1.12); }
Samples Footstep3() { return FootstepVariant(0x7654321u, 0.9); }

// A springy "boing": a tone that jumps up and wobbles as it settles.
Samples Spring() {
    double phase = 0;
    return Make(0.45, [&](double t, double) {
        const double wobble = 1 + 0.12 * std::sin(2 * Pi * 16 * t) * Decay(t, 5);
        const double hz = (260 + 420 * (1 - Decay(t, 30))) * wobble;
        phase += 2 * Pi * hz / Rate;
        return (std::sin(phase) + 0.3 * std::sin(2 * phase)) * Attack(t, 0.002) * Decay(t, 6);
    });
}

// A blast: a falling boom under a burst of rumbling noise with a crackle on top.
Samples Bomb() {
    Sweep sweep;
    Noise noise(0xB0B0B0u);
    LowPass rumble, crackle;
    return Make(1.0, [&](double t, double u) {
        const double boom = sweep.Sine(110, 28, u) * Decay(t, 4);
        const double body = rumble.Run(noise.Next(), 500) * Decay(t, 3.5) * 4.0;
        const double top = crackle.Run(noise.Next(), 4000) * Decay(t, 12) * 1.2;
        return std::tanh(2.0 * (boom + body + top)) * Attack(t, 0.001);
    });
}

// Breaking glass: a bright crack, then tinkling shards (short high pings at scattered times).
Samples Glass() {
    Noise noise(0x6A55u);
    Samples s = Make(0.7, [&](double t, double) { return noise.Next() * Decay(t, 45) * 0.8; });
    Noise scatter(0x51A7u);
    for (int k = 0; k < 14; ++k) {
        const double start = 0.02 + 0.5 * std::pow((scatter.Next() + 1) / 2, 1.6);
        const double hz = 2600 + 2600 * (scatter.Next() + 1) / 2;
        const int first = int(start * Rate);
        for (int i = 0; first + i < int(s.size()) && i < Rate / 8; ++i) {
            const double t = double(i) / Rate;
            s[size_t(first + i)] += std::sin(2 * Pi * hz * t) * Attack(t, 0.001) * Decay(t, 40) * 0.35;
        }
    }
    return s;
}

// A lift setting off: a soft two-note chime (E then C) over a low motor hum.
Samples Lift() {
    return Make(0.9, [&](double t, double) {
        const double first = std::sin(2 * Pi * NoteHz(76) * t) * Decay(t, 5) * Attack(t, 0.003);
        const double late = t - 0.25;
        const double second = late < 0 ? 0 : std::sin(2 * Pi * NoteHz(72) * late) * Decay(late, 4) * Attack(late, 0.003);
        const double hum = (std::sin(2 * Pi * 70 * t) + 0.5 * std::sin(2 * Pi * 140 * t)) * 0.12 *
                           std::min(1.0, t / 0.2) * Decay(t, 2);
        return 0.5 * (first + second) + hum;
    });
}

// A ship casting off: a warm low horn (a fifth, G and D) that swells and fades.
Samples Ship() {
    return Make(1.1, [&](double t, double u) {
        double v = 0;
        for (int midi : {43, 50})
            for (int k = 1; k <= 4; ++k) v += std::sin(2 * Pi * NoteHz(midi) * k * t) / (k * k);
        const double swell = std::min(1.0, t / 0.12) * std::pow(1 - u, 1.5);
        return v * swell;
    });
}

// A checkpoint: a quick rising arpeggio, C E G C, the last note ringing.
Samples Checkpoint() {
    const int notes[4] = {72, 76, 79, 84};
    Samples s(size_t(0.9 * Rate), 0.0);
    for (int n = 0; n < 4; ++n) {
        const int first = int(n * 0.08 * Rate);
        const double ring = n == 3 ? 4 : 12;
        for (int i = 0; first + i < int(s.size()); ++i) {
            const double t = double(i) / Rate, p = 2 * Pi * NoteHz(notes[n]) * t;
            s[size_t(first + i)] += (std::sin(p) + 0.3 * std::sin(2 * p)) * Attack(t, 0.002) * Decay(t, ring);
        }
    }
    const int fade = Rate / 200;
    for (int i = 0; i < fade; ++i) s[s.size() - 1 - size_t(i)] *= double(i) / fade;
    return s;
}

// A portal: a shimmering sweep upward with a pulsing swirl.
Samples Portal() {
    Sweep low, high;
    return Make(1.0, [&](double t, double u) {
        const double swirl = 0.6 + 0.4 * std::sin(2 * Pi * (6 + 10 * u) * t);
        const double tone = low.Sine(220, 880, u) + 0.5 * high.Sine(330, 1320, u);
        return tone * swirl * std::sin(Pi * u) * Attack(t, 0.01);
    });
}

// A coin picked up: a short round pop under the chime.
Samples Pop() {
    Sweep sweep;
    return Make(0.09, [&](double t, double u) { return sweep.Sine(500, 1500, u) * Attack(t, 0.001) * Decay(t, 40); });
}

// Wind for high up: band-passed noise whose pitch and strength drift slowly; six seconds that loop
// without a seam (the slow drifts fit the loop a whole number of times and the end is blended into
// the start).
Samples WindLoop() {
    const double seconds = 6.0;
    const int n = int(seconds * Rate), blend = Rate / 2;
    Noise noise(0x3A3Du);
    BandPass band;
    LowPass body;
    Samples raw(size_t(n + blend));
    for (int i = 0; i < n + blend; ++i) {
        const double t = double(i) / Rate;
        const double drift = 0.5 + 0.3 * std::sin(2 * Pi * t / seconds) + 0.2 * std::sin(2 * Pi * 3 * t / seconds + 1);
        const double x = noise.Next();
        raw[size_t(i)] = band.Run(x, 350 + 500 * drift, 0.5) * (0.5 + 0.5 * drift) + body.Run(x, 180) * 0.8;
    }
    Samples s(raw.begin(), raw.begin() + n);
    for (int i = 0; i < blend; ++i) {
        const double w = double(i) / blend;
        s[size_t(i)] = s[size_t(i)] * w + raw[size_t(n + i)] * (1 - w);
    }
    return s;
}

// Engine hums for the vehicles, two seconds that loop without a seam: every tone and wobble turns a
// whole number of times in the loop, and the noise is blended from the end into the start.
Samples HumLoop(double baseHz, double noiseLevel, double noiseCutoff, uint32_t seed) {
    const double seconds = 2.0;
    const int n = int(seconds * Rate), blend = Rate / 4;
    const double base = std::round(baseHz * seconds) / seconds; // a whole number of turns
    Noise noise(seed);
    LowPass rumble;
    Samples raw(size_t(n + blend));
    for (int i = 0; i < n + blend; ++i) {
        const double t = double(i) / Rate;
        const double wobble = 1 + 0.25 * std::sin(2 * Pi * 3 * t / seconds);
        const double tone = std::sin(2 * Pi * base * t) + 0.45 * std::sin(2 * Pi * 2 * base * t + 0.3) +
                            0.2 * std::sin(2 * Pi * 3 * base * t + 1.1);
        raw[size_t(i)] = tone * 0.5 * wobble + rumble.Run(noise.Next(), noiseCutoff) * noiseLevel * wobble;
    }
    Samples s(raw.begin(), raw.begin() + n);
    for (int i = 0; i < blend; ++i) {
        const double w = double(i) / blend;
        s[size_t(i)] = s[size_t(i)] * w + raw[size_t(n + i)] * (1 - w);
    }
    return s;
}

// A hover bike's smooth electric whine; a jetpack's roar of rushing gas over a low drone.
Samples HoverHum() { return HumLoop(110, 0.6, 400, 0x51A7u); }
Samples JetHum() { return HumLoop(55, 3.0, 900, 0x3E7Au); }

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

// Vorbis quality 0.2, about 27 kbit/s for the music at this rate in mono: a tenth of a 16-bit WAV.
// Lower qualities smear the bomb's crack and leave clicks where the sounds end and the loops meet.
constexpr float OggQuality = 0.2f;

// One Ogg Vorbis stream, mono at `Rate`. The stream's serial number comes from the sound's name
// and the encoder is deterministic, so regenerating a sound changes no bytes.
bool WriteOgg(const std::filesystem::path& path, const std::string& name, const Samples& samples) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, Rate, OggQuality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", name.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    uint32_t serial = 2166136261u;
    for (unsigned char c : name) serial = (serial ^ c) * 16777619u;
    ogg_stream_state stream;
    ogg_stream_init(&stream, int(serial & 0x7FFFFFFF));
    auto write = [&](const ogg_page& page) {
        f.write(reinterpret_cast<const char*>(page.header), page.header_len);
        f.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // The headers end on a page of their own, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0) write(page);
    constexpr size_t Chunk = 1024;
    for (size_t at = 0;; at += Chunk) {
        const size_t n = at < samples.size() ? std::min(Chunk, samples.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = float(std::clamp(samples[at + i], -1.0, 1.0));
        }
        vorbis_analysis_wrote(&dsp, int(n)); // 0 marks the end of the sound
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) write(page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) write(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bool(f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: skyclimb_soundgen <output folder>\n"
                             "Writes the game's sound effects and music loops as .ogg files there.\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "skyclimb_soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    struct Sound {
        const char* name;
        Samples (*make)();
        double peak;
    };
    // Effects peak a little louder than the music and the wind, which play under them.
    const Sound sounds[] = {
        {"jump", Jump, 0.8},           {"land", Land, 0.8},           {"hard_landing", HardLanding, 0.8},
        {"footstep", Footstep, 0.8},   {"footstep_2", Footstep2, 0.8}, {"footstep_3", Footstep3, 0.8},
        {"coin", Coin, 0.8},           {"pop", Pop, 0.6},             {"click", Click, 0.8},
        {"whoosh", Whoosh, 0.8},       {"spring", Spring, 0.8},       {"bomb", Bomb, 0.85},
        {"glass", Glass, 0.75},        {"lift", Lift, 0.7},           {"ship", Ship, 0.7},
        {"checkpoint", Checkpoint, 0.75}, {"portal", Portal, 0.75},   {"wind_loop", WindLoop, 0.5},
        {"hum_hover", HoverHum, 0.5},  {"hum_jet", JetHum, 0.5},
        {"music_loop", MusicLoop, 0.6}, {"music_hub", music::HubTheme, 0.6}, {"music_park", music::ParkTheme, 0.6},
        {"music_city", music::CityTheme, 0.6}, {"music_ice", music::IceTheme, 0.6},
    };
    for (const Sound& sound : sounds) {
        const auto path = dir / (std::string(sound.name) + ".ogg");
        if (!WriteOgg(path, sound.name, Normalised(sound.make(), sound.peak))) {
            std::fprintf(stderr, "skyclimb_soundgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
