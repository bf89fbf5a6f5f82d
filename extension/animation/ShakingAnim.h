// Shakes its object about the place it was created at, forever, on game time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class ShakingAnim : public LoopingAnim {
public:
    float timeDo = 0.5f;   // seconds per shake cycle
    float strength = 0.1f; // furthest offset, in metres
    engine::Vector3 rootPosition{0, 0, 0};
    engine::tween::OwnedTween tween;

    void Awake() override;
    // Starts from the remembered place, so playing again never drifts.
    void Play() override;
    // Back to the remembered place.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("timeDo", &ShakingAnim::timeDo).Range(0, engine::MaxContentSeconds).field("strength", &ShakingAnim::strength).Range(0, engine::math::WorldExtent);
    }
};
ENGINE_SERIALIZABLE(ShakingAnim);

} // namespace KeloExtension::Animation
