// The show and hide animation of a screen: plays every graphic animation of the screen towards
// a state on real time and reports once when the last one it waits for has finished.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "extension/gui/BaseGraphicAnim.h"
#include "extension/gui/GraphicState.h"

#include <functional>
#include <memory>
#include <vector>

namespace KeloExtension::Animation {

class GUIAnim : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("animatingInteractable", &GUIAnim::animatingInteractable).field("skipOpenAnim", &GUIAnim::skipOpenAnim).field("skipCloseAnim", &GUIAnim::skipCloseAnim);
    }

    // Whether the screen takes touches while it animates.
    bool animatingInteractable = true;
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;
    std::vector<engine::Ref<BaseGraphicAnim>> anims;

    engine::CanvasGroup* group() const { return canvasGroup.Get(); }
    // True from the start of an animated `PlayAnim` until it reports, or until the next one
    // replaces it.
    bool IsPlaying() const { return playing && *playing > 0; }

    // Without animations to play (none, skipped, or the screen inactive) every animation takes
    // the look of `state` at once and `finish` runs before this returns.
    void PlayAnim(GraphicState state, std::function<void()> finish);

    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The animations still to report in the running play; shared with their callbacks.
    std::shared_ptr<size_t> playing;
};
ENGINE_SERIALIZABLE(GUIAnim);

} // namespace KeloExtension::Animation
