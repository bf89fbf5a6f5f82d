/*
 * Bends each arm with a two-bone solve and then turns the hand, writing world rotations over the
 * pose already on the rig. LateUpdate solves the left chain, then the right, looking the bones up
 * by name each time; a chain with no weight or a missing bone is left as it was.
 */
#include "engine/anim/BipedIK.h"

#include "engine/profile/ProfileScope.h"

namespace engine {
namespace {

// Rounding can push a cosine just past 1, where acos gives NaN.
float SafeAcos(float v) { return std::acos(math::Clamp(v, -1.0f, 1.0f)); }

} // namespace

Transform* BipedIK::Bone(const std::string& name) const { return transform().FindInDescendants(name); }

void BipedIK::LateUpdate() {
    ProfileScope profileScope("Animation");
    Solve(leftHand);
    Solve(rightHand);
}

void BipedIK::Solve(Chain& chain) {
    const IKEffector& e = chain.effector;
    if (e.positionWeight <= 0 && e.rotationWeight <= 0) return;
    Transform* upper = Bone(chain.upper);
    Transform* lower = Bone(chain.lower);
    Transform* end = Bone(chain.end);
    if (!upper || !lower || !end) return;
    // Position goes first, because bending the arm also turns the hand.
    if (e.positionWeight > 0) SolveTwoBone(*upper, *lower, *end, e.position, math::Clamp01(e.positionWeight));
    if (e.rotationWeight > 0)
        end->SetRotation(math::Slerp(end->Rotation(), e.rotation, math::Clamp01(e.rotationWeight)));
}

void BipedIK::SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& goal, float weight) {
    Vector3 a = upper.Position(), b = lower.Position(), c = end.Position();
    Vector3 t = math::LerpUnclamped(c, goal, weight);
    float lab = math::Distance(a, b), lcb = math::Distance(b, c);
    if (lab < 1e-5f || lcb < 1e-5f) return;
    // The upper limit keeps the triangle from going quite flat; the lower one keeps the division
    // by lat below away from zero.
    float lat = math::Clamp(math::Distance(a, t), 1e-4f, lab + lcb - 1e-4f);

    // Bend in the plane the arm already bends in; a straight arm bends in the plane of the target,
    // and failing that about any axis across the arm.
    Vector3 axis = glm::cross(c - a, b - a);
    if (math::SqrMagnitude(axis) < 1e-10f) axis = glm::cross(t - a, c - a);
    if (math::SqrMagnitude(axis) < 1e-10f) axis = glm::cross(c - a, math::Up);
    if (math::SqrMagnitude(axis) < 1e-10f) axis = glm::cross(c - a, math::Forward);
    axis = math::Normalized(axis);

    float acab0 = SafeAcos(glm::dot(math::Normalized(c - a), math::Normalized(b - a)));
    float babc0 = SafeAcos(glm::dot(math::Normalized(a - b), math::Normalized(c - b)));
    // Law of cosines for the wanted angles at shoulder and elbow. With both bones 0.3 long and the
    // target 0.3 away, each comes to acos(0.5), 60 degrees.
    float acab1 = SafeAcos((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat));
    float babc1 = SafeAcos((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb));

    upper.SetRotation(glm::angleAxis(acab1 - acab0, axis) * upper.Rotation());
    lower.SetRotation(glm::angleAxis(babc1 - babc0, axis) * lower.Rotation());
    // Then swing the whole arm so that the hand points at the target.
    Vector3 reached = end.Position() - upper.Position();
    // Uses positions read after the bend, which set the arm's reach but not its direction.
    upper.SetRotation(math::FromToRotation(reached, t - upper.Position()) * upper.Rotation());
}

} // namespace engine
