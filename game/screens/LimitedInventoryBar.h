// The quantity and maximum of an item that refills over time ("3/5"), with the time to the next
// unit and a button to get more while it is not full.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/Timer.h"
#include "game/data/LimitedInventory.h"

class LimitedInventoryBar : public engine::Component {
public:
    LimitedInventory* inventoryData = nullptr;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<KeloExtension::GUI::Timer> HeartTimer;

    // Refills by the time gone by, then shows the quantity and, below the maximum, the time to
    // the next unit.
    void CalculateHeart();
    void OnAddHeart() { CalculateHeart(); }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    static void Describe(engine::FieldList& f) {
        f.field("inventoryData", &LimitedInventoryBar::inventoryData).field("getButton", &LimitedInventoryBar::getButton)
            .field("quantityText", &LimitedInventoryBar::quantityText).field("plusIcon", &LimitedInventoryBar::plusIcon)
            .field("HeartTimer", &LimitedInventoryBar::HeartTimer);
    }

private:
    engine::EventToken quantityToken;
};
ENGINE_SERIALIZABLE(LimitedInventoryBar);
