// The engine's clocks. Scaled time follows the time scale (0 stops it, and with it the fixed
// steps); unscaled time always runs. Inside `FixedUpdate` the delta and the scaled clock are
// those of the fixed step.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    double scaledTime = 0, unscaledTime = 0, fixedTime = 0;
    double scaledDelta = 0, unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float timeScale = 1.0f;
    float maximumDelta = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};
} // namespace detail

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime() { return static_cast<float>(state.unscaledDelta); }
    static float ScaledTime() { return static_cast<float>(ScaledTimeAsDouble()); }
    static float UnscaledTime() { return static_cast<float>(state.unscaledTime); }
    static double ScaledTimeAsDouble();
    static double UnscaledTimeAsDouble() { return state.unscaledTime; }
    static float FixedDeltaTime() { return state.fixedDelta; }
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale() { return state.timeScale; }
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);
    static uint64_t FrameCount() { return state.frameCount; }
    static bool InFixedStep() { return state.inFixedStep; }
    // How far the scaled clock has run past the last fixed step, in steps (0..1): where a frame
    // sits between two physics steps.
    static float FixedStepFraction() {
        return state.fixedDelta > 0 ? static_cast<float>(std::clamp(state.fixedAccumulator / state.fixedDelta, 0.0, 1.0)) : 0.0f;
    }
    // The longest scaled delta one frame may take; a longer hitch is cut to this.
    static float MaximumDeltaTime() { return state.maximumDelta; }
    static void SetMaximumDeltaTime(float seconds) { state.maximumDelta = seconds; }

    static void Reset();

private:
    friend class Application;
    using State = detail::TimeState;
    static inline State state;
};

} // namespace engine
