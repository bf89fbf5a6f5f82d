#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A gain under this counts as the limiter at work: 0.1 dB down.
constexpr float TurnedDown = 0.989f;
} // namespace

void MasterBus::Configure(const MasterBusSettings& value, int rate) {
    settings = value;
    sampleRate = std::max(1, rate);
    length = std::clamp(settings.lookAheadFrames, 1, Max);
    headroom = std::pow(10.0f, settings.headroomDb / 20.0f);
    release = settings.releaseSeconds > 0 ? 1.0f - std::exp(-1.0f / (settings.releaseSeconds * float(sampleRate))) : 1.0f;
    Clear();
}

void MasterBus::Clear() {
    delay.fill(0);
    needed.fill(1);
    held.fill(1);
    heldSum = length;
    queueFront = queueCount = 0;
    at = 0;
    gain = 1;
}

void MasterBus::Process(float* stereo, int frames) {
    const float ceiling = settings.ceiling;
    for (int f = 0; f < frames; ++f) {
        float* frame = stereo + size_t(f) * 2;
        float peak = 0;
        for (int c = 0; c < 2; ++c) {
            const float sum = std::abs(frame[c]);
            levels.loudestSum = std::max(levels.loudestSum, sum);
            levels.sumOverFullScale += sum > 1.0f;
            peak = std::max(peak, sum * headroom);
        }
        const float need = peak > ceiling ? ceiling / peak : 1.0f;

        // The smallest need of the frames in the ring: the oldest leaves, the newest comes in.
        if (queueCount > 0 && queue[size_t(queueFront)] == at) {
            queueFront = (queueFront + 1) % length;
            --queueCount;
        }
        needed[size_t(at)] = need;
        while (queueCount > 0 && needed[size_t(queue[size_t((queueFront + queueCount - 1) % length)])] >= need) --queueCount;
        queue[size_t((queueFront + queueCount) % length)] = at;
        ++queueCount;
        const float smallest = needed[size_t(queue[size_t(queueFront)])];
        // Its mean over the ring never exceeds the need of the frame leaving now, whose need every
        // one of those minimums took in.
        heldSum += double(smallest) - double(held[size_t(at)]);
        held[size_t(at)] = smallest;
        const float ramped = std::min(1.0f, float(heldSum / length));
        gain = ramped < gain ? ramped : gain + (ramped - gain) * release;

        delay[size_t(at) * 2] = frame[0] * headroom;
        delay[size_t(at) * 2 + 1] = frame[1] * headroom;
        at = (at + 1) % length;
        // After the newest came in, `at` holds the oldest: the frame that leaves.
        for (int c = 0; c < 2; ++c) {
            float out = delay[size_t(at) * 2 + c] * gain;
            const float level = std::abs(out);
            levels.outAtFullScale += level >= 1.0f;
            out = std::clamp(out, -1.0f, 1.0f);
            levels.loudestOut = std::max(levels.loudestOut, std::min(level, 1.0f));
            frame[c] = out;
        }
        levels.limited += gain < TurnedDown ? 2 : 0;
    }
    levels.seconds += double(frames) / sampleRate;
}

} // namespace engine
