// The base of every screen: opened and closed by GUIController, shown and hidden through the
// GUIAnim on the same object. A screen is active from the start of `Open` until its hide
// animation has finished.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "extension/gui/GUIAnim.h"

#include <functional>
#include <string>

namespace KeloExtension::GUI {

class BaseGUI : public engine::Component {
public:
    engine::Ref<Animation::GUIAnim> anim;
    // Runs once, at the start of the next `Close`.
    std::function<void()> CloseCallback;

    // The creation hook: runs `SetUp` once.
    void Awake() override;

    virtual void Open();
    virtual void Close();
    // The end of the show animation.
    virtual void OnOpened() {}
    // The end of the hide animation; deactivates the screen.
    virtual void OnClosed();

    engine::Canvas* MainCanvas();
    // The class name of the concrete screen ("ShopGUIC").
    std::string GuiName() const;
    void OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }

protected:
    // Derived screens wire their buttons here and call the base first.
    virtual void SetUp();

private:
    engine::Ref<engine::Canvas> mainCanvas;
    bool setUpDone = false;
};

} // namespace KeloExtension::GUI
