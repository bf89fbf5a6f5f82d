// Screens built in code as templates under "GUI/<class name>", an event system and a finger.
#pragma once

#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/BasePauseGUI.h"
#include "extension/gui/GUIAnim.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/GraphicFade.h"

#include <map>
#include <string>

namespace testsupport {

// Records what happened to a screen, in order.
struct ScreenLog {
    std::vector<std::string> lines;
    // Only whole lines match, so the text passed in must include the screen name, as in "<name>
    // opened".
    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};
// Being inline, this is one log shared by all files that include the header. ScreenFixture empties
// it before each test.
inline ScreenLog screenLog;

// Wraps a screen class so that its life is written to the log. SetUp and OnClosed run the base
// first and add their line afterwards; OnOpened only adds its line and does not call the base.
template <class Base>
class RecordingScreen : public Base {
public:
    void SetUp() override {
        Base::SetUp();
        screenLog.lines.push_back(this->GuiName() + " set up");
    }
    void OnOpened() override { screenLog.lines.push_back(this->GuiName() + " opened"); }
    void OnClosed() override {
        Base::OnClosed();
        screenLog.lines.push_back(this->GuiName() + " closed");
    }
};

// Stands in for content: tests register templates in a map, and the controller's template source
// looks them up there by path.
class ScreenFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screenLog = {};
        loads.clear();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The source captures this fixture, so it must not outlive it; TearDown takes it away. A
        // request is counted before the lookup, so a path with no template also shows in loads,
        // and yields null.
        KeloExtension::GUI::GUIController::SetTemplateSource([this](const std::string& path) {
            ++loads[path];
            auto it = templates.find(path);
            return it == templates.end() ? nullptr : it->second;
        });
    }
    // The source goes first, as it reads the map that is cleared next. The screen size is restored
    // so that a test that changed it does not affect the next one.
    void TearDown() override {
        KeloExtension::GUI::GUIController::SetTemplateSource(nullptr);
        templates.clear();
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
        EngineFixture::TearDown();
    }

    // An inactive template: a full-screen canvas with the screen, its GUIAnim and, when asked,
    // a fade of `fadeSeconds` and a close button in the middle of the screen.
    template <class T>
    T* MakeTemplate(float fadeSeconds = 0, bool closeButton = false) {
        auto* root = engine::RectTransform::CreateObject(engine::ShortTypeName(typeid(T)));
        // Done before any component is added, so none is ever attached to an active template.
        root->gameObject().SetActive(false);
        root->gameObject().AddComponent<engine::Canvas>();
        if (fadeSeconds > 0) {
            auto* fade = root->gameObject().AddComponent<KeloExtension::Animation::GraphicFade>();
            fade->visibleConfigs.TimeDo = fade->hiddenConfigs.TimeDo = fadeSeconds;
            fade->visibleConfigs.Alpha = 1;
            fade->hiddenConfigs.Alpha = 0;
        }
        root->gameObject().AddComponent<KeloExtension::Animation::GUIAnim>();
        T* screen = root->gameObject().AddComponent<T>();
        if (closeButton) {
            auto* rect = engine::RectTransform::CreateObject("Close", root);
            rect->gameObject().AddComponent<engine::Image>();
            auto* button = rect->gameObject().AddComponent<engine::Button>();
            // The test is made at compile time because closeButtons need not exist in a T that is
            // not a popup. For such a T the button is still created, but not wired.
            if constexpr (std::is_base_of_v<KeloExtension::GUI::BasePopupGUI, T>) screen->closeButtons.push_back(button);
        }
        // The key has the form the controller asks for, "GUI/" and the class name. A second
        // template of the same class replaces the first in the map.
        templates["GUI/" + engine::ShortTypeName(typeid(T))] = screen;
        return screen;
    }

    static KeloExtension::GUI::GUIController& Controller() { return *KeloExtension::GUI::GUIController::Ins(); }

    std::map<std::string, KeloExtension::GUI::BaseGUI*> templates;
    std::map<std::string, int> loads;
};

} // namespace testsupport
