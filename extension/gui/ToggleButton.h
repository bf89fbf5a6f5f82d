// A button that switches between an active and an inactive look (images and titles) on each click.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KeloExtension::GUI {

struct ToggleConfigs {
    engine::Ref<engine::Image> MainImage;
    bool SetNativeSize = false;
    std::shared_ptr<engine::Sprite> DisableSprite;
    std::shared_ptr<engine::Sprite> ActiveSprite;
    bool HasTitle = false;
    engine::Ref<engine::Text> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;

    static void Describe(engine::FieldList& f) {
        f.field("MainImage", &ToggleConfigs::MainImage)
            .field("SetNativeSize", &ToggleConfigs::SetNativeSize)
            .field("DisableSprite", &ToggleConfigs::DisableSprite)
            .field("ActiveSprite", &ToggleConfigs::ActiveSprite)
            .field("HasTitle", &ToggleConfigs::HasTitle)
            .field("TitleText", &ToggleConfigs::TitleText)
            .field("DisableTitle", &ToggleConfigs::DisableTitle).Shown()
            .field("ActiveTitle", &ToggleConfigs::ActiveTitle).Shown();
    }
};

class ToggleButton : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("configs", &ToggleButton::configs).field("button", &ToggleButton::button).field("isActive", &ToggleButton::isActive);
    }

    std::vector<ToggleConfigs> configs;
    engine::Ref<engine::Button> button;
    bool isActive = false;
    std::function<void(bool)> OnToggle;
    // Every toggle button's change, with the button object's name and the new state.
    static inline std::function<void(const std::string&, bool)> OnToggleCallback;

    void Start() override;
    // Sets the state and its look without raising anything.
    void SetUp(bool active);
    void OnClick();

private:
    void Redraw();
};
ENGINE_SERIALIZABLE(ToggleButton);

} // namespace KeloExtension::GUI
