// One part of a screen's show and hide animation. The screen's GUIAnim plays every one it
// controls towards a state and waits for those that `mustWait`.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"
#include "extension/gui/GraphicState.h"

#include <functional>

namespace KeloExtension::Animation {

class BaseGraphicAnim : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("ControlByGUIAnim", &BaseGraphicAnim::ControlByGUIAnim).field("mustWait", &BaseGraphicAnim::mustWait);
    }

    bool ControlByGUIAnim = true;
    bool mustWait = true;

    // Jumps to the other state's look, then animates to the look of `state`; `finish` runs once
    // at the end. A killed animation never runs its `finish`.
    virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
    virtual void KillAnimation() = 0;
    // The look of `state`, at once.
    virtual void SetState(GraphicState state) = 0;
};

} // namespace KeloExtension::Animation
