// The shop: tabs of skins and hats as cells to buy or put on, over a turning 3D picture of the
// character that shows the selected skin with the selected hat.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "extension/gui/BasePopupGUI.h"
#include "game/screens/CharacterPreviewC.h"
#include "game/screens/ListHatItemC.h"
#include "game/screens/ListSkinItemC.h"
#include "game/screens/TabC.h"

#include <vector>

class CharacterModelC;
class HatDataC;
class SkinDataC;

class ShopGUIC : public KeloExtension::GUI::BasePopupGUI {
public:
    engine::Ref<ListSkinItemC> listSkin;
    engine::Ref<ListHatItemC> listHat;
    // Draws the stage where the previewed model stands (`skinParent`).
    engine::Ref<CharacterPreviewC> preview;
    std::vector<engine::Ref<TabC>> tabs;
    engine::Ref<CharacterModelC> currentSkin;
    engine::Ref<TabC> selectingTab;

    void Open() override;
    void OnChangeSkin(SkinDataC* skinData);
    void OnChangeHat(HatDataC* hatData);
    void OnSelectTab(TabC* tab);
    // Selects tab `index` (from 0), if there is one.
    void SelectTab(int index);
    engine::Transform* skinParent();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("listSkin", &ShopGUIC::listSkin)
            .field("listHat", &ShopGUIC::listHat)
            .field("preview", &ShopGUIC::preview)
            .field("tabs", &ShopGUIC::tabs);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(ShopGUIC);
