/*
 * Picks between the fixed-step and frame clocks by one shared flag, and filters the values given
 * to the setters.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::DeltaTime() {
    return state.inFixedStep ? state.fixedDelta : static_cast<float>(state.scaledDelta);
}

double Time::ScaledTimeAsDouble() { return state.inFixedStep ? state.fixedTime : state.scaledTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // A step of 0.0001 seconds or less is ignored, and the previous one stays.
    if (seconds > 0.0001f) state.fixedDelta = seconds;
}

void Time::SetTimeScale(float scale) { state.timeScale = scale > 0 ? scale : 0.0f; }

void Time::Reset() { state = State{}; }

} // namespace engine
