/*
 * Enabled components sit in one shared list, and a single frame system walks that list at three
 * points of each frame. The frame start undoes the blended pose, each fixed step records a new
 * one, and the end of the steps writes a blend back. This order matters because recording reads
 * the transform, which must then hold the step pose and not a blend. The `showing` flag tells
 * which of the two it holds.
 */
#include "engine/physics/InterpolatedTransform.h"

#include "engine/core/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<InterpolatedTransform*>& Registry() {
    static std::vector<InterpolatedTransform*> all;
    return all;
}

// Runs the hooks in the frame: after tweens and physics in each step.
class InterpolationSystem final : public FrameSystem {
public:
    int Order() const override { return 200; }
    const char* ProfileName() const override { return "Interpolation"; }
    void BeginFrame() override { InterpolatedTransform::RestoreStepPoses(); }
    void FixedStep() override { InterpolatedTransform::RecordStepPoses(); }
    void AfterFixedSteps() override { InterpolatedTransform::ShowBetweenSteps(Time::FixedStepFraction()); }
};

// The static's initialiser runs once, so the system is added on the first enable and later calls
// do nothing.
void EnsureSystem() {
    static InterpolationSystem* system = [] {
        static InterpolationSystem made;
        Application::Instance().AddSystem(made);
        return &made;
    }();
    (void)system;
}

} // namespace

InterpolatedTransform::Pose InterpolatedTransform::LocalPose(const Transform& t) { return {t.LocalPosition(), t.LocalRotation()}; }

void InterpolatedTransform::ResetInterpolation() {
    // A blend may be on display, so the step pose goes back first, or the blend would be recorded
    // as the real pose.
    if (showing) transform().SetLocalPositionAndRotation(current.position, current.rotation);
    previous = current = shown = LocalPose(transform());
    parent = transform().Parent();
    showing = false;
    fresh = true;
}

void InterpolatedTransform::OnEnable() {
    ResetInterpolation();
    Registry().push_back(this);
    EnsureSystem();
}

void InterpolatedTransform::OnDisable() {
    if (showing) transform().SetLocalPositionAndRotation(current.position, current.rotation);
    showing = false;
    std::erase(Registry(), this);
}

void InterpolatedTransform::RestoreStepPoses() {
    for (InterpolatedTransform* c : Registry()) {
        if (!c->showing) continue;
        Transform& t = c->transform();
        // Cleared before the reset below, which would otherwise overwrite the outside move with
        // `current`.
        c->showing = false;
        if (t.Parent() != c->parent || LocalPose(t) != c->shown) {
            c->ResetInterpolation();
            continue;
        }
        t.SetLocalPositionAndRotation(c->current.position, c->current.rotation);
    }
}

void InterpolatedTransform::RecordStepPoses() {
    for (InterpolatedTransform* c : Registry()) {
        const Transform& t = c->transform();
        if (c->fresh || t.Parent() != c->parent) {
            c->ResetInterpolation();
            // The reset has just set `fresh` again; left set, every step would reset and nothing
            // would be blended.
            c->fresh = false;
            continue;
        }
        c->previous = c->current;
        c->current = LocalPose(t);
    }
}

void InterpolatedTransform::ShowBetweenSteps(float fraction) {
    for (InterpolatedTransform* c : Registry()) {
        if (c->previous == c->current) continue;
        Transform& t = c->transform();
        // With y going from 2 to 4 and a fraction of 0.25, y shows as 2.5.
        c->shown = {math::Lerp(c->previous.position, c->current.position, fraction),
                    math::Slerp(c->previous.rotation, c->current.rotation, fraction)};
        t.SetLocalPositionAndRotation(c->shown.position, c->shown.rotation);
        c->showing = true;
    }
}

} // namespace engine
