// Moves the rect of its object between the two states' anchored positions.
#pragma once

#include "engine/core/Object.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/GraphicAnim.h"
#include "extension/gui/GraphicAnimConfigs.h"

namespace KeloExtension::Animation {

// Plays the sliding part of a screen's show and hide, writing only the rect's anchored position.
// The base class picks the settings for a state, and both playing and applying a state use them on
// the same target.
class GraphicMove : public GraphicAnim<MoveConfigs> {
public:
    static void Describe(engine::FieldList& f) {
        GraphicAnim::Describe(f);
        f.field("target", &GraphicMove::target);
    }

    // May name another object's rect; left empty, it becomes this object's own on waking.
    engine::Ref<engine::RectTransform> target;

    void Awake() override;
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const MoveConfigs& configs) override;

private:
    engine::tween::OwnedTween moveTween;
};
ENGINE_SERIALIZABLE(GraphicMove);

} // namespace KeloExtension::Animation
