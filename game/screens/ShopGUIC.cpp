/*
 * Links the two lists, the tabs and the previewed character. `SetUp` installs the callbacks;
 * `Open` then tells each list which item is in use, shows the skin in use and selects the first
 * tab. After that a picked skin replaces the model, while a picked hat goes on the model already
 * standing there. `currentSkin` and `selectingTab` carry the state from one call to the next.
 */
#include "game/screens/ShopGUIC.h"

#include "engine/core/GameObject.h"
#include "extension/PoolObjects.h"
#include "game/data/DataManagerC.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/player/CharacterModelC.h"

void ShopGUIC::SetUp() {
    BasePopupGUI::SetUp();
    engine::Ref<ShopGUIC> self(this);
    if (listSkin)
        listSkin->OnChangeSkin = [self](SkinDataC* skin) {
            if (self) self->OnChangeSkin(skin);
        };
    if (listHat)
        listHat->OnChangeHat = [self](HatDataC* hat) {
            if (self) self->OnChangeHat(hat);
        };
    for (auto& tab : tabs) {
        if (!tab) continue;
        // Starts each tab deselected, so that the one chosen in `Open` is the only one selected.
        tab->Deselect();
        tab->OnSelect = [self](TabC* selected) {
            if (self) self->OnSelectTab(selected);
        };
    }
}

engine::Transform* ShopGUIC::skinParent() { return preview ? &preview->Stage() : nullptr; }

void ShopGUIC::Open() {
    BasePopupGUI::Open();
    const DataManagerC* data = DataManagerC::Ins();
    ListShopDataC* skins = data ? data->ShopSkins() : nullptr;
    ListShopDataC* hats = data ? data->Hats() : nullptr;
    // The lists get their selected IDs before the tab is selected below, because selecting a tab
    // makes its cells.
    if (listSkin && skins) listSkin->selectingID = skins->UsingID();
    if (listHat && hats) listHat->selectingID = hats->UsingID();
    OnChangeSkin(skins ? dynamic_cast<SkinDataC*>(skins->Using()) : nullptr);
    if (!tabs.empty() && tabs[0]) OnSelectTab(tabs[0].Get());
}

void ShopGUIC::OnChangeSkin(SkinDataC* skinData) {
    // The old model goes back to the pool first. A null skin, or one whose prefab is not a
    // character model, therefore leaves the stage empty.
    if (currentSkin) currentSkin->Recyle();
    currentSkin = nullptr;
    auto* prefab = skinData ? dynamic_cast<CharacterModelC*>(skinData->ModelPrefab.Get()) : nullptr;
    if (!prefab) return;
    CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, skinParent());
    if (!model) return;
    model->transform().SetLocalScale(engine::math::One);
    const DataManagerC* data = DataManagerC::Ins();
    // A freshly spawned model is dressed here, as `OnChangeHat` reaches only the model that was
    // standing at the time.
    if (ListShopDataC* hats = data ? data->Hats() : nullptr) model->ChangeHat(dynamic_cast<HatDataC*>(hats->Using()));
    currentSkin = model;
}

void ShopGUIC::OnChangeHat(HatDataC* hatData) {
    if (currentSkin) currentSkin->ChangeHat(hatData);
}

void ShopGUIC::OnSelectTab(TabC* tab) {
    if (!tab) return;
    if (selectingTab) selectingTab->Deselect(); // also the same tab: its cells are made afresh
    tab->Select();
    selectingTab = tab;
}

void ShopGUIC::SelectTab(int index) {
    if (index >= 0 && index < static_cast<int>(tabs.size())) OnSelectTab(tabs[size_t(index)].Get());
}
