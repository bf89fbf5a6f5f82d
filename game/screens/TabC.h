// A tab of the shop: its title, a background that shows whether it is selected, and the list it
// shows. The shop screen selects one tab at a time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/screens/ListShopItemC.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TabC : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> titleText;
    // 0: unselected, 1: selected.
    std::vector<std::shared_ptr<engine::Sprite>> bgSprites;
    std::string title;
    engine::Ref<ListShopItemC> listItem;
    bool isSelected = false;
    std::function<void(TabC*)> OnSelect;

    void Click();
    // Shows the tab selected and its list filled.
    void Select();
    // Shows it unselected and gives its list's cells back to the pool.
    void Deselect();

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("bgImage", &TabC::bgImage)
            .field("titleText", &TabC::titleText)
            .field("bgSprites", &TabC::bgSprites)
            .field("title", &TabC::title).Shown()
            .field("listItem", &TabC::listItem);
    }

private:
    void ShowSelected(bool value);
};
ENGINE_SERIALIZABLE(TabC);
