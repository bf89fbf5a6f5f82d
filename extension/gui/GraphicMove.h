// Moves the rect of its object between the two states' anchored positions.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/GraphicAnim.h"
#include "extension/gui/GraphicAnimConfigs.h"

namespace KeloExtension::Animation {

class GraphicMove : public GraphicAnim<MoveConfigs> {
public:
    engine::Ref<engine::RectTransform> target;

    void Awake() override;
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const MoveConfigs& configs) override;

private:
    engine::tween::Tween moveTween;
};

} // namespace KeloExtension::Animation
