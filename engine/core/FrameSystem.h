// An engine module that takes part in the frame (input, physics, tweens, saved values,
// drawing). The application calls each hook in the frame order below; within one hook, systems
// run in ascending `Order()`.
//
//   BeginFrame     platform events and input
//   FixedStep      after the components' FixedUpdate, once per fixed step
//   AfterFixedSteps  once, after this frame's fixed steps (none at a high refresh rate) and before Update
//   AfterRoutines  after Update and the routines (tweens)
//   EndOfFrame     after LateUpdate and the deferred destroys (saved values are committed here)
//   Render         drawing, when there is a window or an offscreen target
#pragma once

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem();
    virtual int Order() const { return 0; }
    // The system's name in the profiler's split of the frame.
    virtual const char* ProfileName() const { return "Engine"; }
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void AfterFixedSteps() {}
    virtual void AfterRoutines() {}
    virtual void EndOfFrame() {}
    virtual void Render() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Back to the state of a fresh start; called by the engine reset.
    virtual void Reset() {}
};

} // namespace engine
