/*
 * Advances the program one frame at a time. RunFrame sets the clocks first, so the later phases
 * read the same time, then alternates between the systems' hooks and the scene's callbacks, with
 * fixed steps before Update and rendering last. Systems are visited by ascending Order from a
 * cached sort, while pause, focus and quit reach them directly, outside that sequence.
 */
#include "engine/core/Application.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/profile/ProfileScope.h"

#include <algorithm>

namespace engine {

// The application holds plain pointers, so a system takes itself off the list as it is destroyed.
FrameSystem::~FrameSystem() { Application::Instance().RemoveSystem(*this); }

Application& Application::Instance() {
    static Application app;
    return app;
}

void Application::AddSystem(FrameSystem& system) {
    // Adding a system twice leaves one entry, so its hooks run once per frame.
    if (std::find(systems.begin(), systems.end(), &system) == systems.end()) systems.push_back(&system);
    frameOrderStale = true;
}

void Application::RemoveSystem(FrameSystem& system) {
    std::erase(systems, &system);
    frameOrderStale = true;
}

std::vector<FrameSystem*> Application::SortedSystems() const {
    std::vector<FrameSystem*> sorted = systems;
    // Stable, so systems of equal Order keep the order they were added in. The result is a copy,
    // so a callback that adds or removes a system does not move the list being walked.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](FrameSystem* a, FrameSystem* b) { return a->Order() < b->Order(); });
    return sorted;
}

void Application::Step(float unscaledDeltaSeconds) {
    Profiler& profiler = Profiler::Instance();
    profiler.BeginFrame();
    {
        ProfileScope frame("Frame");
        RunFrame(unscaledDeltaSeconds);
    }
    profiler.EndFrame();
}

void Application::RunFrame(float unscaledDeltaSeconds) {
    Time::State& t = Time::state;
    // A negative delta counts as zero, so the clocks do not run backwards here.
    double unscaled = std::max(0.0f, unscaledDeltaSeconds);
    // The cap applies before the scale: with a maximumDelta of 0.1 and a timeScale of 2, a
    // half-second hitch advances scaled time by 0.2, while the unscaled clock takes the full 0.5.
    double scaled = paused ? 0.0 : std::min<double>(unscaled, t.maximumDelta) * t.timeScale;
    t.unscaledDelta = unscaled;
    t.unscaledTime += unscaled;
    t.scaledDelta = scaled;
    t.scaledTime += scaled;
    ++t.frameCount;

    Scene& scene = Scene::Active();
    // Sorted again only when systems come or go, so a steady frame allocates nothing; a change
    // made during this frame takes effect in the next.
    if (frameOrderStale) {
        frameOrder = SortedSystems();
        frameOrderStale = false;
    }
    const std::vector<FrameSystem*>& ordered = frameOrder;
    // Each system's hook is timed under the system's name.
    auto run = [&](void (FrameSystem::*hook)()) {
        for (FrameSystem* s : ordered) {
            ProfileScope scope(s->ProfileName());
            (s->*hook)();
        }
    };
    run(&FrameSystem::BeginFrame);

    // Fixed steps catch up with the scaled clock; at most a handful per frame after a hitch.
    t.fixedAccumulator += scaled;
    int steps = 0;
    // With a maximumDelta of 0.1 and a fixedDelta of 0.03, this allows 3 + 1 = 4 steps.
    const int maxSteps = static_cast<int>(t.maximumDelta / t.fixedDelta) + 1;
    // The small tolerance lets a step run when rounding has left the accumulator a hair short of a
    // full one.
    while (t.fixedAccumulator >= t.fixedDelta - 1e-7 && steps < maxSteps) {
        t.fixedAccumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.inFixedStep = true;
        {
            ProfileScope scope("FixedUpdate");
            // Repeated for each step, so a component created during one step gets its Start before
            // its first FixedUpdate.
            scene.RunStarts();
            scene.RunFixedUpdate();
        }
        run(&FrameSystem::FixedStep);
        t.inFixedStep = false;
        ++steps;
    }
    // After hitting the cap, at most one step of backlog carries over, so a long hitch is dropped
    // rather than replayed over later frames.
    if (steps == maxSteps) t.fixedAccumulator = std::min<double>(t.fixedAccumulator, t.fixedDelta);
    run(&FrameSystem::AfterFixedSteps);

    {
        ProfileScope scope("Update");
        scene.RunStarts();
        scene.RunUpdate();
    }
    {
        ProfileScope scope("Routines");
        RoutineScheduler::Instance().Tick();
    }
    run(&FrameSystem::AfterRoutines);
    {
        ProfileScope scope("LateUpdate");
        scene.RunLateUpdate();
    }
    {
        ProfileScope scope("Destroys");
        // Runs before the last two hooks, so EndOfFrame and Render come after the queued objects
        // are gone.
        scene.ProcessDestroys();
    }
    run(&FrameSystem::EndOfFrame);
    run(&FrameSystem::Render);
}

void Application::Run(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested; ++i) Step(dt);
}

void Application::Pause(bool value) {
    // Set before the broadcast, so callbacks that ask IsPaused get the new value.
    paused = value;
    Scene::Active().BroadcastApplicationPause(value);
    for (FrameSystem* s : SortedSystems()) s->OnApplicationPause(value);
}

void Application::Focus(bool focused) {
    Scene::Active().BroadcastApplicationFocus(focused);
    for (FrameSystem* s : SortedSystems()) s->OnApplicationFocus(focused);
}

void Application::Quit() {
    // OnQuit is sent once, however often Quit is called, until ResetState clears the flag.
    if (quitRequested) return;
    quitRequested = true;
    for (FrameSystem* s : SortedSystems()) s->OnQuit();
}

// Registered systems stay, and clearing the pause flag here sends no callbacks.
void Application::ResetState() {
    paused = false;
    quitRequested = false;
    targetFrameRate = -1;
    refreshRate = 60;
    keepAwake = false;
}

} // namespace engine
