/*
 * Synthesises four looping pieces of music from chord tables, short melodies and simple drum
 * patterns. Each theme creates a Loop at its tempo, adds voices and drums into that one buffer,
 * then calls Echo and finally Take. Positions are given in beats and wrap round the buffer's end,
 * so whatever rings past the last bar sounds over the first and the repeat has no cut. Echo works
 * on what is already mixed, so it has to follow the notes, and Take moves the buffer out, so
 * nothing may be added after it.
 */
#include "MusicLoops.h"

#include <array>
#include <cmath>

using namespace synth;

namespace music {
namespace {

// The sound of one note at `t` seconds into it, `length` seconds long, at `hz`.
using Voice = double (*)(double t, double length, double hz);

// Stays at 1, then falls in a straight line to 0 over the last `seconds`, so a note doesn't stop
// with a click. With length 0.5 and seconds 0.04 it is 1 up to t = 0.46 and 0.5 at t = 0.48. A
// note shorter than `seconds` starts below 1.
double Release(double t, double length, double seconds) { return std::clamp((length - t) / seconds, 0.0, 1.0); }

// The two overtones have a decay of their own on top of the shared one, so the note is bright when
// struck and soon close to a plain sine.
double Pluck(double t, double length, double hz) {
    const double p = 2 * Pi * hz * t;
    return (std::sin(p) + 0.35 * std::sin(2 * p) * Decay(t, 9) + 0.15 * std::sin(3 * p) * Decay(t, 14)) *
           Attack(t, 0.003) * Decay(t, 5) * Release(t, length, 0.04);
}

// The single overtone lies two octaves up, at four times the note's frequency as on a tuned
// marimba bar, and dies away much sooner than the note.
double Marimba(double t, double length, double hz) {
    const double p = 2 * Pi * hz * t;
    return (std::sin(p) + 0.25 * std::sin(4 * p) * Decay(t, 30)) * Attack(t, 0.002) * Decay(t, 7) *
           Release(t, length, 0.03);
}

double Pad(double t, double length, double hz) {
    const double vibrato = 1 + 0.003 * std::sin(2 * Pi * 5 * t);
    const double p = 2 * Pi * hz * vibrato * t;
    // Rises over 0.4 seconds and falls over the last 0.5. A four-beat chord at 96 beats a minute
    // lasts 2.5 seconds, so it is at full level from 0.4 to 2.0.
    const double swell = std::min(1.0, t / 0.4) * Release(t, length, 0.5);
    return (std::sin(p) + 0.4 * std::sin(2 * p) + 0.15 * std::sin(3 * p)) * swell;
}

double Bell(double t, double length, double hz) {
    // Harmonic frequency modulation whose brightness fades: glassy at the strike, pure after.
    const double p = 2 * Pi * hz * t;
    // The modulator runs at twice the note's frequency, so the sidebands land on odd multiples of
    // it and stay in tune. As the index nears zero only the sine is left.
    const double index = 1.8 * Decay(t, 6);
    return std::sin(p + index * std::sin(2 * p)) * Attack(t, 0.002) * Decay(t, 2.2) * Release(t, length, 0.1);
}

double Bass(double t, double length, double hz) {
    const double p = 2 * Pi * hz * t;
    return (std::sin(p) + 0.3 * std::sin(2 * p) + 0.1 * std::sin(3 * p)) * Attack(t, 0.005) * Decay(t, 2.5) *
           Release(t, length, 0.03);
}

double SquareBass(double t, double length, double hz) {
    // The first odd harmonics of a square, fading quicker the higher they are: round, not buzzy.
    const double p = 2 * Pi * hz * t;
    double v = 0;
    // Takes k = 1, 3, 5 and 7 at levels 1/k with decay rates 3, 9, 15 and 21. The fundamental's
    // fade is in here too, which is why the line below has no shared decay.
    for (int k = 1; k <= 7; k += 2) v += std::sin(k * p) / k * Decay(t, 3.0 * k);
    return v * Attack(t, 0.004) * Release(t, length, 0.03);
}

double Piano(double t, double length, double hz) {
    const double p = 2 * Pi * hz * t;
    return (std::sin(p) + 0.5 * std::sin(2 * p) * Decay(t, 6) + 0.2 * std::sin(3 * p) * Decay(t, 10)) *
           Attack(t, 0.003) * Decay(t, 4) * Release(t, length, 0.05);
}

// A buffer of fixed length into which sounds are summed. Overlapping notes simply add up, with no
// limit applied while mixing.
class Loop {
public:
    // Four beats a bar: 8 bars at 96 beats a minute are 32 * 0.625 = 20 seconds. The size uses
    // `beat`, so that member must stay declared before `out`.
    Loop(double bpm, int bars) : beat(60.0 / bpm), out(size_t(std::lround(bars * 4 * beat * Rate)), 0.0) {}

    double Beat() const { return beat; }

    // A note from `startBeat` for `beats`, wrapped around the end of the loop.
    void Note(double startBeat, double beats, int midi, double level, Voice voice) {
        const double hz = NoteHz(midi), length = beats * beat;
        // Each start is rounded from its own beat position, so rounding errors don't build up
        // along the loop.
        const long first = std::lround(startBeat * beat * Rate), count = std::lround(length * Rate);
        const long n = long(out.size());
        // In a 32-beat loop, a two-beat note at beat 31 puts its second half on beat 0. Adding n
        // before the last remainder keeps the index valid for a negative start as well.
        for (long i = 0; i < count; ++i)
            out[size_t(((first + i) % n + n) % n)] += voice(double(i) / Rate, length, hz) * level;
    }

    // The level is for each note, so a three-note chord adds up to about three times as much as
    // one note.
    void Chord(double startBeat, double beats, std::initializer_list<int> notes, double level, Voice voice) {
        for (int note : notes) Note(startBeat, beats, note, level, voice);
    }

    void Kick(double startBeat, double level) {
        // The sweep lives outside the lambda because it carries its state from one sample to the
        // next while the pitch drops from 140 to 45.
        Sweep sweep;
        Add(startBeat, 0.25, [&](double t, double u) { return sweep.Sine(140, 45, u) * Decay(t, 18) * level; });
    }

    void Hat(double startBeat, double level, uint32_t seed) {
        Noise noise(seed);
        double previous = 0;
        Add(startBeat, 0.06, [&](double t, double) {
            // The difference between neighbouring noise samples favours high frequencies, which
            // gives the hiss. It relies on Add asking for samples in order.
            const double x = noise.Next(), high = x - previous;
            previous = x;
            return high * Decay(t, 70) * level;
        });
    }

    void Snare(double startBeat, double level, uint32_t seed) {
        // Noise through a band-pass makes the rattle and a 190 Hz sine the body. The filter keeps
        // its state across the hit, so it is captured by reference.
        Noise noise(seed);
        BandPass band;
        Add(startBeat, 0.18, [&](double t, double) {
            return (band.Run(noise.Next(), 1800, 0.6) * 2 + 0.4 * std::sin(2 * Pi * 190 * t)) * Decay(t, 22) * level;
        });
    }

    // A feedback echo run round the loop twice, so the tails that pass the end land on its start.
    void Echo(double delayBeats, double feedback, double wet) {
        // The delay must not exceed the loop's length, or the unsigned index i + n - delay would
        // wrap below zero.
        const size_t n = out.size(), delay = size_t(std::lround(delayBeats * beat * Rate));
        std::vector<double> line(n, 0.0);
        // On the first pass the opening samples read the end of `line` while it is still zero; on
        // the second they find the tail left there.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < n; ++i) line[i] = out[i] + feedback * line[(i + n - delay) % n];
        // Adds the delayed line only, so the dry sound keeps its level. With feedback 0.35 and wet
        // 0.3 the repeats come at 0.3, 0.105 and so on.
        for (size_t i = 0; i < n; ++i) out[i] += wet * line[(i + n - delay) % n];
    }

    Samples Take(double peak) { return Normalised(std::move(out), peak); }

private:
    // Calls `f` once a sample, in order, with the seconds since the hit and the fraction of it
    // done, from 0 to just under 1. The drums' noise, filter and sweep depend on that order.
    void Add(double startBeat, double seconds, const std::function<double(double, double)>& f) {
        const long first = std::lround(startBeat * beat * Rate), count = std::lround(seconds * Rate);
        const long n = long(out.size());
        for (long i = 0; i < count; ++i)
            out[size_t(((first + i) % n + n) % n)] += f(double(i) / Rate, double(i) / count);
    }

    double beat;
    Samples out;
};

// Start and length are in beats; the start counts from the beginning of the loop, or of the half
// in ParkTheme.
struct MelodyNote {
    double beat, beats;
    int midi;
};

constexpr double MusicPeak = 0.6;

} // namespace

Samples HubTheme() {
    Loop loop(96, 8);
    // C, A minor, F, G, C, A minor, D minor, G.
    const std::array<std::array<int, 3>, 8> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                                    {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[size_t(bar)];
        const double b0 = bar * 4.0;
        loop.Chord(b0, 4, {c[0], c[1], c[2]}, 0.05, Pad);
        loop.Note(b0, 2, c[0] - 24, 0.30, Bass);
        // Even bars go up an octave, odd bars to the fifth: over A minor the bass plays 33, then
        // 57 - 17 = 40.
        loop.Note(b0 + 2, 2, c[0] - 12 - (bar % 2 ? 5 : 0), 0.22, Bass);
        // Climbs through the chord into the next octave and back. Over C, with the 12 added below,
        // it plays 72, 76, 79, 88, 91, 88, 79, 76.
        const int arp[8] = {c[0], c[1], c[2], c[1] + 12, c[2] + 12, c[1] + 12, c[2], c[1]};
        for (int step = 0; step < 8; ++step) loop.Note(b0 + step * 0.5, 0.5, arp[step] + 12, 0.10, Pluck);
    }
    // Enters at beat 16, so the first four bars are accompaniment alone.
    const MelodyNote melody[] = {{16, 1.5, 76}, {17.5, 0.5, 74}, {18, 2, 72},   {20, 1.5, 72}, {21.5, 0.5, 71},
                                 {22, 2, 69},   {24, 1.5, 69},   {25.5, 0.5, 72}, {26, 2, 74},  {28, 3, 71}};
    for (const MelodyNote& m : melody) loop.Note(m.beat, m.beats, m.midi, 0.16, Marimba);
    loop.Echo(0.75, 0.35, 0.3);
    return loop.Take(MusicPeak);
}

Samples ParkTheme() {
    Loop loop(124, 8);
    // G, D, E minor, C, G, D, C, D.
    const std::array<std::array<int, 3>, 8> chords{{{55, 59, 62}, {50, 54, 57}, {52, 55, 59}, {48, 52, 55},
                                                    {55, 59, 62}, {50, 54, 57}, {48, 52, 55}, {50, 54, 57}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[size_t(bar)];
        const double b0 = bar * 4.0;
        for (int beat = 0; beat < 4; ++beat) {
            // Alternates the root with the fifth below it: over G, 43 on even beats and 38 on odd
            // ones. Chords and hats answer half a beat later.
            loop.Note(b0 + beat, 0.45, (beat % 2 ? c[2] - 12 : c[0]) - 12, 0.30, Bass);
            loop.Chord(b0 + beat + 0.5, 0.4, {c[0] + 12, c[1] + 12, c[2] + 12}, 0.045, Piano);
            // The seed differs for each hat, from 1000 to 1031, so that no two repeat the same
            // noise.
            loop.Hat(b0 + beat + 0.5, 0.10, 1000u + unsigned(bar * 4 + beat));
        }
        loop.Kick(b0, 0.5);
        loop.Kick(b0 + 2, 0.4);
    }
    // A two-bar tune, then its answer: marimba, mostly on the beat, a skip up at each phrase end.
    const MelodyNote tune[] = {{0, 0.5, 74},  {0.5, 0.5, 71}, {1, 1, 74},    {2, 0.5, 76},  {2.5, 0.5, 74},
                               {3, 1, 71},    {4, 1, 69},     {5, 0.5, 66},  {5.5, 0.5, 69}, {6, 2, 74},
                               {8, 0.5, 76},  {8.5, 0.5, 74}, {9, 1, 71},    {10, 1, 67},   {11, 1, 71},
                               {12, 0.5, 72}, {12.5, 0.5, 71}, {13, 1, 69},  {14, 2, 66}};
    for (int half = 0; half < 2; ++half)
        for (const MelodyNote& m : tune) {
            // The 16-beat tune is played twice and only its last note starts at 14 or later. The
            // first time it stays on 66, the second it closes on 67, the root of the chord the
            // loop restarts with.
            const bool ending = half == 1 && m.beat >= 14;
            loop.Note(half * 16 + m.beat, m.beats, ending ? 67 : m.midi, 0.20, Marimba);
        }
    loop.Echo(0.5, 0.25, 0.2);
    return loop.Take(MusicPeak);
}

Samples CityTheme() {
    Loop loop(108, 8);
    // A minor, F, C, G, A minor, F, G, E.
    const std::array<std::array<int, 3>, 8> chords{{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                                                    {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[size_t(bar)];
        const double b0 = bar * 4.0;
        const int bassLine[8] = {0, 0, 12, 0, 7, 0, 12, 10};
        for (int step = 0; step < 8; ++step) {
            const int offset = bassLine[step] == 10 && bar == 7 ? 8 : bassLine[step]; // G# over E
            // Notes last 0.42 of a beat on a half-beat grid, so a small gap separates them.
            loop.Note(b0 + step * 0.5, 0.42, c[0] - 24 + offset, 0.22, SquareBass);
            loop.Hat(b0 + step * 0.5, step % 2 ? 0.12 : 0.07, 2000u + unsigned(bar * 8 + step));
        }
        loop.Chord(b0 + 0.5, 0.3, {c[0], c[1], c[2]}, 0.07, Piano);
        loop.Chord(b0 + 1.5, 0.3, {c[0], c[1], c[2]}, 0.05, Piano);
        loop.Chord(b0 + 2.75, 0.6, {c[0], c[1], c[2]}, 0.07, Piano);
        for (int beat = 0; beat < 4; ++beat) loop.Kick(b0 + beat, 0.35);
        // Snares fall on the second and fourth beats over a kick on all four; their seeds stay
        // clear of the hats' 2000 to 2063.
        loop.Snare(b0 + 1, 0.35, 3000u + unsigned(bar));
        loop.Snare(b0 + 3, 0.35, 3100u + unsigned(bar));
    }
    const MelodyNote riff[] = {{16, 0.5, 76}, {16.5, 0.5, 74}, {17, 1, 72},  {18.5, 1.5, 69},
                               {20, 0.5, 72}, {20.5, 0.5, 74}, {21, 1, 76},  {22, 2, 77},
                               {24, 0.5, 79}, {24.5, 0.5, 77}, {25, 1, 76},  {26, 2, 74},
                               {28, 1, 71},   {29, 1, 74},     {30, 2, 76}};
    for (const MelodyNote& m : riff) loop.Note(m.beat, m.beats, m.midi, 0.14, Pluck);
    loop.Echo(0.75, 0.3, 0.2);
    return loop.Take(MusicPeak);
}

Samples IceTheme() {
    Loop loop(80, 8);
    // D minor, B flat, F, C, D minor, B flat, G minor, A.
    const std::array<std::array<int, 3>, 8> chords{{{62, 65, 69}, {58, 62, 65}, {53, 57, 60}, {60, 64, 67},
                                                    {62, 65, 69}, {58, 62, 65}, {55, 58, 62}, {57, 61, 64}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[size_t(bar)];
        const double b0 = bar * 4.0;
        loop.Chord(b0, 4, {c[0] - 12, c[1] - 12, c[2] - 12}, 0.06, Pad);
        loop.Note(b0, 4, c[0] - 24, 0.22, Bass);
        const int arp[8] = {c[0] + 12, c[2], c[1] + 12, c[2] + 12, c[0] + 24, c[2] + 12, c[1] + 12, c[2]};
        // Each bell lasts 1.5 beats but they start half a beat apart, so neighbours ring together.
        // Skipping step 5 leaves a breath, and the last step rings into the next bar, or from bar
        // 7 into the loop's start.
        for (int step = 0; step < 8; ++step)
            if (step != 5) loop.Note(b0 + step * 0.5, 1.5, arp[step], step == 0 ? 0.12 : 0.08, Bell);
    }
    const MelodyNote tune[] = {{8, 2, 81}, {10, 2, 77}, {12, 3, 79}, {16, 2, 81}, {18, 2, 82}, {20, 3, 84},
                               {24, 2, 82}, {26, 2, 79}, {28, 4, 81}};
    for (const MelodyNote& m : tune) loop.Note(m.beat, m.beats, m.midi, 0.10, Bell);
    // The longest echo of the four: 1.5 beats at 80 a minute is 1.125 seconds.
    loop.Echo(1.5, 0.45, 0.35);
    return loop.Take(MusicPeak);
}

} // namespace music
