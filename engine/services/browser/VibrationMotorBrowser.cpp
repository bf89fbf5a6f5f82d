#include "engine/services/VibrationMotor.h"

#include <emscripten/emscripten.h>

namespace {
// navigator.vibrate where the browser has it; it answers false when the page may not vibrate yet
// (no touch so far), and it is missing where there is no motor to drive.
EM_JS(int, skyclimb_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return 0;
    const steps = Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count));
    try { return navigator.vibrate(steps) ? 1 : 0; } catch (e) { return 0; }
});
} // namespace

namespace engine {

bool VibrationMotor::Vibrate(std::span<const int> pattern) {
    return !pattern.empty() && skyclimb_vibrate(pattern.data(), static_cast<int>(pattern.size())) != 0;
}

} // namespace engine
