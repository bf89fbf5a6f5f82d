/*
 * Drives a timed animation as a coroutine: it waits out the delay, passes eased fractions to the
 * callback once a frame, then finishes with exactly 1 and the optional completion call.
 */
#include "extension/gui/UnscaledTweenRoutine.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

#include <cmath>

namespace KeloExtension::Animation {

float EvaluateEase(const std::string& ease, float t) {
    using engine::math::Pi;
    t = engine::math::Clamp01(t);
    if (ease == "InSine") return 1 - std::cos(t * Pi / 2);
    if (ease == "OutSine") return std::sin(t * Pi / 2);
    if (ease == "InOutSine") return -(std::cos(Pi * t) - 1) / 2;
    if (ease == "InQuad") return t * t;
    if (ease == "OutQuad") return 1 - (1 - t) * (1 - t);
    if (ease == "InOutQuad") return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    if (ease == "OutCubic") return 1 - std::pow(1 - t, 3.0f);
    const float c1 = 1.70158f, c3 = c1 + 1;
    // Both "Back" curves leave the 0 to 1 range, so callbacks must accept that: at t = 0.5 this
    // gives about 1.088, and "InBack" about -0.088.
    if (ease == "OutBack") return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    if (ease == "InBack") return c3 * t * t * t - c1 * t * t;
    return t;
}

engine::Routine UnscaledTweenRoutine(float delay, float duration, std::string ease,
                                     std::function<void(float)> apply, std::function<void()> done) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    double elapsed = 0;
    // The small margin spares an extra frame when summed frame times fall just short. A zero
    // duration skips the loop, so nothing divides by zero.
    while (elapsed < duration - 1e-6) {
        apply(EvaluateEase(ease, static_cast<float>(elapsed / duration)));
        co_await engine::NextFrame();
        elapsed += engine::Time::UnscaledDeltaTime();
    }
    apply(1);
    if (done) done();
}

} // namespace KeloExtension::Animation
