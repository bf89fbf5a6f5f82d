// Puts a standing character's feet on the ground: after the pose is set, each foot looks for ground
// below it and the hips drop until the nearer foot touches (the capsule's skin gap, an edge), never
// pushing a foot into the ground, never lifting the body and never more than `maxStep`. Blended
// by `weight`. A pose its animator skipped (the rig is out of sight) is left alone.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>

namespace engine {

class FootGrounder : public Component {
public:
    static constexpr int ExecutionOrder = 600; // after the animator, before the hand IK settles

    // Bone names, looked up among the descendants when first needed.
    std::string hips = "Hips";
    std::string leftFoot = "Foot.L";
    std::string rightFoot = "Foot.R";
    float maxStep = 0.35f;     // the most the hips drop, metres
    float weight = 1.0f;       // 0..1
    float speed = 12.0f;       // 1/s, how fast the offset follows the ground
    uint32_t layers = ~(1u << 2);

    float Offset() const { return offset; }
    void LateUpdate() override;
    // Switched off (a rider's pose), the hips go back to where the pose put them.
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.field("hips", &FootGrounder::hips)
            .field("leftFoot", &FootGrounder::leftFoot)
            .field("rightFoot", &FootGrounder::rightFoot)
            .field("maxStep", &FootGrounder::maxStep).Range(0, 10)
            .field("weight", &FootGrounder::weight).Range(0, 1)
            .field("speed", &FootGrounder::speed).Range(0, 1000);
    }

private:
    // Finds the bones by name the first time, and again only when one of them has been destroyed.
    bool ResolveBones();

    float offset = 0; // current drop of the hips, metres (negative is down)
    // The hips' local position this component wrote last and the drop inside it: while nothing
    // else has moved the hips since, the drop is taken back out before measuring again.
    Vector3 written{0, 0, 0}, writtenDrop{0, 0, 0};
    bool wrote = false;
    bool resolved = false;
    bool found = false;
    Ref<GameObject> hipsBone, leftBone, rightBone;
    Ref<Animator> animator; // on the same object, if any
};

ENGINE_SERIALIZABLE(FootGrounder);

} // namespace engine
