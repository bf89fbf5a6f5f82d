// A full-screen dark overlay with a hole over one button and a pointing hand: only that button
// can be pressed. Taken from the pool by `KeloEManager.ShowClickTutorial`, which freezes the game
// until the button is pressed.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "extension/RecylableObject.h"

#include <functional>

class ClickTutorial : public KeloExtension::RecylableObject {
public:
    static constexpr const char* PrefabPath = "Prefabs/ClickTutorial";

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::Animator> handAnim;
    std::function<void()> onFinish;
    engine::Ref<engine::Button> currentButton;

    // Covers the parent, opens the hole over `button` and waits for it to be pressed.
    void Show(engine::Button& button, std::function<void()> finish);
    void FinishTutorial();

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("root", &ClickTutorial::root).field("mask", &ClickTutorial::mask).field("handAnim", &ClickTutorial::handAnim);
    }

private:
    engine::EventToken clickToken;
};
ENGINE_SERIALIZABLE(ClickTutorial);
