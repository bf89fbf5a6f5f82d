// The clock of the screen animations: a value eased from 0 to 1 over a duration of real time,
// so screens animate while the game is paused. Runs as a routine on the animated component.
#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace KeloExtension::Animation {

// Calls `apply` with the eased fraction every frame (1 at the end), then `done`. The first call
// is made at once with 0. An unknown easing name eases linearly.
engine::Routine UnscaledTweenRoutine(float delay, float duration, std::string ease,
                                     std::function<void(float)> apply, std::function<void()> done);

float EvaluateEase(const std::string& ease, float t);

} // namespace KeloExtension::Animation
