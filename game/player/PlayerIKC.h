// Puts the hands on a ledge during a climb through the model's IK solver, fading their
// influence in and out.
#pragma once

#include "engine/anim/BipedIK.h"
#include "engine/assets/TypeRegistry.h"
#include "game/player/AnimationTypes.h"

class PlayerIKC : public engine::Component {
public:
    engine::Ref<engine::BipedIK> ik; // the current model's solver; may be empty
    float handWeight = 1.0f;
    float handWeightChange = 6.0f;   // 1/s
    float targetHandWeight = 0;
    float currentHandWeight = 0;

    void SetIK(IKType type, const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::IKEffector* GetIKEffector(IKType type) const;
    void ToggleHandWeight(bool active);

    void Update() override;

    static void Describe(engine::FieldList& f) {
        f.field("handWeight", &PlayerIKC::handWeight).field("handWeightChange", &PlayerIKC::handWeightChange);
    }
};
ENGINE_SERIALIZABLE(PlayerIKC);
