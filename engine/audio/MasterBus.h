// The last stage of the mix, between the summed voices and the speakers: a fixed headroom gain,
// then a look-ahead peak limiter that keeps every sample at or under its ceiling, so a pile of
// sounds at full volume never clips. The limiter sees `lookAheadFrames` ahead (1.3 ms at 48 kHz
// by default, which is also how late the sound comes out): its gain ramps down over that many
// frames before a peak arrives and comes back up over `releaseSeconds`, on both channels together
// so the stereo image stays put. It keeps the levels it has heard, for the log line at quit and
// for tests. Allocates nothing while it runs.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct MasterBusSettings {
    static constexpr int MaxLookAhead = 64;

    float headroomDb = -6.0f;  // the gain the whole mix gets before the limiter
    float ceiling = 0.891f;    // the loudest sample the speakers get: 1 dB under full scale
    float releaseSeconds = 0.2f;
    int lookAheadFrames = MaxLookAhead; // 1 to MaxLookAhead; 1 limits each sample on its own

    // Passes the mix on as it is, without delay, only held under full scale: for tests of what
    // comes before the bus.
    static MasterBusSettings Transparent() { return {0.0f, 1.0f, 0.0f, 1}; }
};

class MasterBus {
public:
    struct Levels {
        double seconds = 0;            // of sound mixed
        float loudestSum = 0;          // the voices' sum, before the headroom and the limiter
        uint64_t sumOverFullScale = 0; // samples of that sum beyond full scale: what a plain clamp clips
        float loudestOut = 0;          // the loudest sample the speakers got
        uint64_t outAtFullScale = 0;   // samples sent at full scale or beyond, that is clipped
        uint64_t limited = 0;          // samples the limiter turned down by more than 0.1 dB
    };

    MasterBus() { Configure({}, 48000); }

    void Configure(const MasterBusSettings& settings, int sampleRate);
    const MasterBusSettings& Settings() const { return settings; }

    // Runs `frames` stereo frames in place.
    void Process(float* stereo, int frames);
    // Forgets the sound in flight and lets the gain back to rest.
    void Clear();

    const Levels& Heard() const { return levels; }
    void ForgetLevels() { levels = {}; }

private:
    static constexpr int Max = MasterBusSettings::MaxLookAhead;

    MasterBusSettings settings;
    int sampleRate = 48000;
    int length = Max;    // the look-ahead in frames
    float headroom = 1;  // linear
    float release = 1;   // the share of the way back to the ramped gain taken each frame
    float gain = 1;      // on the frame leaving the delay line

    // Rings of `length` slots, `at` the oldest (where the next frame goes): the delayed frames,
    // the gain each frame needs to stay under the ceiling, the smallest of those over the ring
    // (kept by a monotonic queue of slots), and that minimum's running mean, which ramps the gain.
    std::array<float, 2 * Max> delay{};
    std::array<float, Max> needed{};
    std::array<int, Max> queue{};
    int queueFront = 0, queueCount = 0;
    std::array<float, Max> held{};
    double heldSum = Max;
    int at = 0;

    Levels levels;
};

} // namespace engine
