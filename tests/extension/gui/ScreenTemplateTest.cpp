/*
 * Writes a screen as a JSON template into a temporary content folder, opens it by its class
 * through the controller, and closes it with a simulated tap on its button. The content folder is
 * a process-wide setting, so the earlier one is remembered and put back at the end, between an
 * engine reset and the removal of the files.
 */
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "extension/gui/BasePopupGUI.h"
#include "extension/gui/GUIController.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace KeloExtension::GUI;

namespace {

class TemplateShopGUI : public BasePopupGUI {
public:
    static void Describe(FieldList& f) { BasePopupGUI::Describe(f); }
};
ENGINE_SERIALIZABLE(TemplateShopGUI);

// A screen written as content: found by its class name under "GUI/", its close button wired.
TEST(ScreenTemplateTest, AScreenTemplateFromContentOpensAndClosesByItsButton) {
    ResetEngine();
    auto folder = std::filesystem::temp_directory_path() / "skyclimb_screen_templates";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "GUI");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything tries to load it.
    std::ofstream(folder / "GUI" / "TemplateShopGUI.json") << R"({
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3},
                       {"type": "CanvasScaler", "referenceResolution": [720, 1280]},
                       {"type": "GUIAnim"}, {"type": "TemplateShopGUI", "closeButtons": ["./Close:Button"]}],
        "children": [{"name": "Close", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 100]},
            {"type": "Image", "color": "#FF0000"}, {"type": "Button"}]}]
    })";
    std::string previous = Resources::ContentFolder();
    Resources::SetContentFolder(folder.string());
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    TemplateShopGUI* shop = GUIController::Ins()->Open<TemplateShopGUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->MainCanvas()->sortingOrder, 3);
    EXPECT_TRUE(shop->gameObject().ActiveInHierarchy());
    // The point is the middle of the 720 x 1280 reference resolution, where the button lies with
    // no position given. Press and release each get a frame of their own.
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Down);
    Application::Instance().Step(1 / 60.0f);
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Up);
    Application::Instance().Step(1 / 60.0f);
    EXPECT_FALSE(shop->gameObject().ActiveSelf());
    // Closing only deactivates the screen: opening it again hands back the same object.
    EXPECT_EQ(GUIController::Ins()->Open<TemplateShopGUI>(), shop);

    ResetEngine();
    Resources::SetContentFolder(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
