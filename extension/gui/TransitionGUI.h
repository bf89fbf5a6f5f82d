// A full-screen curtain: fades in, lets the caller swap what is behind it, and fades out, all
// on real time so that it also runs while the game is paused.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "extension/Singleton.h"

#include <functional>

namespace KeloExtension::GUI {

class TransitionGUI : public Singleton<TransitionGUI> {
public:
    static void Describe(engine::FieldList& f) {
        f.field("timeOpen", &TransitionGUI::timeOpen).Range(0, engine::MaxContentSeconds).field("timeWait", &TransitionGUI::timeWait).Range(0, engine::MaxContentSeconds).field("timeClose", &TransitionGUI::timeClose).Range(0, engine::MaxContentSeconds).field("curtain", &TransitionGUI::curtain);
    }

    float timeOpen = 0.3f;
    float timeWait = 0.2f;
    float timeClose = 0.3f;
    engine::Ref<engine::Image> curtain;

    bool IsShowing() const { return isShowing; }

    // Stops a transition still running, then: fade in, `onEndClose`, wait, `onStartOpen`,
    // fade out, `finish`. Any of the three may be empty.
    void ShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                        std::function<void()> finish);

    void Start() override;

private:
    engine::Routine IEShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                     std::function<void()> finish);
    void Fade(float from, float to, float seconds);

    bool isShowing = false;
    engine::tween::OwnedTween fade;
};
ENGINE_SERIALIZABLE(TransitionGUI);

} // namespace KeloExtension::GUI
