// Brings the whole engine back to a fresh start: every object destroyed (their OnDestroy runs, so
// singletons let go), routines stopped, systems reset, static event subscribers dropped, clocks
// at zero. Every test starts from here.
#pragma once

#include <functional>

namespace engine {

void ResetEngine();

// Game-side static state (a flag set once per start, say) registers how to reset itself.
void AddResetHook(std::function<void()> hook);

} // namespace engine
