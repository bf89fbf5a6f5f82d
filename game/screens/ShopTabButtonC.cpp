/*
 * Makes a click on its button open the shop and then switch to the tab set in `tab`.
 */
#include "game/screens/ShopTabButtonC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "extension/gui/GUIController.h"
#include "game/screens/ShopGUIC.h"

void ShopTabButtonC::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<ShopTabButtonC> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
}

void ShopTabButtonC::OnClick() {
    // The tab is picked after opening, because the shop's `Open` selects its first tab; an index
    // out of range leaves that one selected.
    if (ShopGUIC* shop = KeloExtension::GUI::GUIController::Ins()->Open<ShopGUIC>()) shop->SelectTab(tab);
}
