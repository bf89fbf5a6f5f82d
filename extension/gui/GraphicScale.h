// Scales its object between the two states' local scales, after `delayPlay` seconds. Unless it
// `mustWait`, the screen is told it has finished as soon as it starts.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "extension/gui/GraphicAnim.h"
#include "extension/gui/GraphicAnimConfigs.h"

namespace KeloExtension::Animation {

class GraphicScale : public GraphicAnim<ScaleConfigs> {
public:
    static void Describe(engine::FieldList& f) {
        GraphicAnim::Describe(f);
    }

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const ScaleConfigs& configs) override;

private:
    engine::tween::OwnedTween doingTween;
};
ENGINE_SERIALIZABLE(GraphicScale);

} // namespace KeloExtension::Animation
