// Fades the canvas group of its object between the two states' alphas.
#pragma once

#include "engine/core/Object.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "extension/gui/GraphicAnim.h"
#include "extension/gui/GraphicAnimConfigs.h"

namespace KeloExtension::Animation {

// Plays the alpha part of a screen's show and hide, with the settings per state held by its base
// class. Waking settles which group is faded; while none is set, applying a state changes nothing.
class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
public:
    static void Describe(engine::FieldList& f) {
        GraphicAnim::Describe(f);
        f.field("group", &GraphicFade::group);
    }

    engine::Ref<engine::CanvasGroup> group;

    void Awake() override;
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const GraphicFadeConfig& configs) override;

private:
    // Each play stops the tween kept here before storing its own.
    engine::tween::OwnedTween doingTween;
};
ENGINE_SERIALIZABLE(GraphicFade);

} // namespace KeloExtension::Animation
