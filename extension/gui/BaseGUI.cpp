/*
 * Runs a screen through activation, show animation, hide animation and deactivation. `Open` and
 * `Close` hand their last step to the `GUIAnim` as a callback; without one that step runs at once,
 * inside the call. The callbacks check that the screen still exists before touching it.
 */
#include "extension/gui/BaseGUI.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <typeinfo>

namespace KeloExtension::GUI {

void BaseGUI::Awake() {
    if (setUpDone) return;
    setUpDone = true;
    SetUp();
}

void BaseGUI::SetUp() { anim = GetComponent<Animation::GUIAnim>(); }

void BaseGUI::Open() {
    // Activated before the animation starts, so the screen is visible while it plays.
    gameObject().SetActive(true);
    engine::Ref<BaseGUI> self(this);
    auto opened = [self] {
        if (self) self->OnOpened();
    };
    if (anim) anim->PlayAnim(Animation::GraphicState::Visible, opened);
    else opened();
}

void BaseGUI::Close() {
    if (CloseCallback) {
        // Taken out first, so a callback that sets the next one is not wiped.
        auto callback = std::move(CloseCallback);
        CloseCallback = nullptr;
        callback();
    }
    engine::Ref<BaseGUI> self(this);
    auto closed = [self] {
        if (!self) return;
        // Done here as well as in the base `OnClosed`, so an override that skips the base still
        // leaves the screen hidden.
        self->gameObject().SetActive(false);
        self->OnClosed();
    };
    if (anim) anim->PlayAnim(Animation::GraphicState::Hidden, closed);
    else closed();
}

void BaseGUI::OnClosed() { gameObject().SetActive(false); }

engine::Canvas* BaseGUI::MainCanvas() {
    if (!mainCanvas) mainCanvas = GetComponent<engine::Canvas>();
    return mainCanvas.Get();
}

std::string BaseGUI::GuiName() const { return engine::ShortTypeName(typeid(*this)); }

} // namespace KeloExtension::GUI
