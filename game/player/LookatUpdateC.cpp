#include "game/player/LookatUpdateC.h"

#include "engine/core/Time.h"

void LookatUpdateC::Update() {
    if (!characterTrans) return;
    // The eased object follows the character's own facing; the camera heading and clamp are kept
    // for authoring but do not steer it.
    targetQ = characterTrans->transform().Rotation();
    float t = engine::math::Clamp01(speed * engine::Time::DeltaTime());
    transform().SetRotation(engine::math::Lerp(transform().Rotation(), targetQ, t));
}
