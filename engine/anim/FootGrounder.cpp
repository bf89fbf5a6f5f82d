#include "engine/anim/FootGrounder.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/profile/ProfileScope.h"

namespace engine {
namespace {

// How far below the foot the ground is (positive: the foot floats); none when there is none near.
bool GroundGap(const Transform& foot, float reach, uint32_t layers, float& gap) {
    Vector3 p = foot.Position();
    RaycastHit hit;
    // Starting `reach` above the foot also finds ground higher than the foot, which gives a
    // negative gap.
    if (!Physics::Raycast(p + Vector3(0, reach, 0), math::Down, hit, reach * 2, layers)) return false;
    gap = p.y - hit.point.y;
    return true;
}

} // namespace

bool FootGrounder::ResolveBones() {
    bool lost = found && !(hipsBone && leftBone && rightBone);
    if (resolved && !lost) return found;
    resolved = true;
    auto find = [this](const std::string& name) {
        Transform* bone = transform().FindInDescendants(name);
        return bone ? Ref<GameObject>(&bone->gameObject()) : Ref<GameObject>();
    };
    hipsBone = find(hips);
    leftBone = find(leftFoot);
    rightBone = find(rightFoot);
    animator = GetComponent<Animator>();
    found = hipsBone && leftBone && rightBone;
    return found;
}

void FootGrounder::LateUpdate() {
    ProfileScope profileScope("Animation");
    if (!ResolveBones()) return;
    if (animator && animator->PoseSkipped()) return;
    Transform* h = &hipsBone->transform();
    Transform* l = &leftBone->transform();
    Transform* r = &rightBone->transform();
    // Measure from the animated pose: an animator that moves the hips has rewritten them this
    // frame; otherwise last frame's drop is still in them.
    Vector3 base = h->LocalPosition();
    if (wrote && base == written) base -= writtenDrop;
    h->SetLocalPosition(base);
    float gapL = 0, gapR = 0;
    bool hitL = GroundGap(*l, maxStep, layers, gapL), hitR = GroundGap(*r, maxStep, layers, gapR);
    float wanted = 0;
    if (hitL && hitR) wanted = -math::Clamp(std::min(gapL, gapR), 0.0f, maxStep) * math::Clamp01(weight);
    offset += (wanted - offset) * math::Clamp01(speed * Time::DeltaTime());
    writtenDrop = h->Parent()->InverseTransformDirection({0, offset, 0});
    written = base + writtenDrop;
    wrote = true;
    h->SetLocalPosition(written);
}

void FootGrounder::OnDisable() {
    if (wrote && hipsBone && hipsBone->transform().LocalPosition() == written)
        hipsBone->transform().SetLocalPosition(written - writtenDrop);
    wrote = false;
    offset = 0;
}

} // namespace engine
