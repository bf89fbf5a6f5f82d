// Draws an object that moves on the fixed step (a lift on a physics-step tween) smoothly at any
// refresh rate: between two steps its transform shows the pose interpolated between the last two
// step poses, and before the next step it is put back where the step left it. The shown pose runs
// one step behind the simulation, as every interpolating renderer does. A move made outside the
// steps (a reset, a teleport) is taken as the object's new pose, with no sliding to it; so is a
// change of parent (a rider stepping onto a lift), and the first step after it is enabled.
// Children follow their parent's shown pose.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

class InterpolatedTransform : public Component {
public:
    // Shows the object where it stands now, with no sliding from where it was: for a move made
    // inside a step that is a jump, not motion (a reset to its start).
    void ResetInterpolation();

    void OnEnable() override;
    void OnDisable() override;

    // The frame's hooks, for every enabled one: back to the step's pose before the steps, the new
    // pose after each step, and the pose between them after the steps.
    static void RestoreStepPoses();
    static void RecordStepPoses();
    static void ShowBetweenSteps(float fraction);

private:
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        bool operator==(const Pose&) const = default;
    };
    static Pose LocalPose(const Transform& t);

    Pose previous, current, shown;
    const Transform* parent = nullptr;
    bool showing = false;
    bool fresh = true; // the next step's pose is taken as is: the object may be placed in its Start
};

ENGINE_SERIALIZABLE(InterpolatedTransform);

} // namespace engine
