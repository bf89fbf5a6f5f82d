// A small full-body IK for a humanoid rig of named bones: hand effectors that pull each arm
// (upper arm, forearm, hand) toward a target position and turn the hand toward a target
// rotation, each blended by its own weight. Runs after the animator has posed the rig.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <string>

namespace engine {

struct IKEffector {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float positionWeight = 0; // 0..1
    float rotationWeight = 0; // 0..1
};

class BipedIK : public Component {
public:
    enum class Limb { LeftHand = 0, RightHand = 1 };

    struct Chain {
        std::string upper, lower, end; // bone names under the rig
        IKEffector effector;
    };

    Chain leftHand{"ArmUpper.L", "ArmLower.L", "Hand.L", {}};
    Chain rightHand{"ArmUpper.R", "ArmLower.R", "Hand.R", {}};

    IKEffector& GetEffector(Limb limb) { return limb == Limb::LeftHand ? leftHand.effector : rightHand.effector; }

    void LateUpdate() override;
    // Solves one chain now; exposed for tests.
    void Solve(Chain& chain);

    // Pulls a three-bone chain so that `end` reaches toward `target` (fully when weight is 1).
    static void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& target, float weight);

private:
    Transform* Bone(const std::string& name) const;
};

ENGINE_SERIALIZABLE(BipedIK);

} // namespace engine
