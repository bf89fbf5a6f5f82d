/*
 * Returns the engine to its starting state between runs, emptying the scene before the systems and
 * hooks reset what they hold.
 */
#include "engine/core/EngineReset.h"

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/profile/Profiler.h"

#include <vector>

namespace engine {
namespace {
// Built on first call, so hooks can be added during static initialisation in whatever order.
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

// Hooks stay for good and run on each reset, so whatever they capture must live as long.
void AddResetHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void ResetEngine() {
    RoutineScheduler::Instance().StopAll();
    Scene::Active().Clear();
    // Catches routines started while the scene was being cleared.
    RoutineScheduler::Instance().StopAll();
    for (FrameSystem* s : Application::Instance().Systems()) s->Reset();
    for (auto& hook : Hooks()) hook();
    EventBase::ClearAll();
    Time::Reset();
    Random::SetSeed(Random::DefaultSeed);
    Application::Instance().ResetState();
    Profiler::Instance().Reset();
}

} // namespace engine
