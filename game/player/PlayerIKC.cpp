/*
 * Blends both hands towards given poses: SetIK stores the poses, ToggleHandWeight picks the
 * influence to aim for, and Update eases the shared weight there.
 */
#include "game/player/PlayerIKC.h"

#include "engine/core/Time.h"

using engine::BipedIK;

engine::IKEffector* PlayerIKC::GetIKEffector(IKType type) const {
    if (!ik) return nullptr;
    return &ik->GetEffector(type == IKType::LeftHand ? BipedIK::Limb::LeftHand : BipedIK::Limb::RightHand);
}

void PlayerIKC::SetIK(IKType type, const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (engine::IKEffector* e = GetIKEffector(type)) {
        e->position = position;
        e->rotation = rotation;
    }
}

void PlayerIKC::ToggleHandWeight(bool active) { targetHandWeight = active ? handWeight : 0.0f; }

void PlayerIKC::Update() {
    if (!ik) return;
    // At rate 6 a 0.02 s frame closes 12% of the gap; the clamp keeps a long frame from
    // overshooting.
    currentHandWeight += (targetHandWeight - currentHandWeight) *
                         engine::math::Clamp01(engine::Time::DeltaTime() * handWeightChange);
    for (IKType type : {IKType::RightHand, IKType::LeftHand}) {
        engine::IKEffector* e = GetIKEffector(type);
        e->positionWeight = currentHandWeight;
        e->rotationWeight = currentHandWeight;
    }
}
