/*
 * Redraws a refilling item's display from a single routine, CalculateHeart. It runs at start, on
 * regained focus, when a quantity event carries this item's ID, and from the countdown's own
 * callback, so the countdown is set again on each pass that finds the item below its maximum.
 */
#include "game/screens/LimitedInventoryBar.h"

#include "engine/core/Log.h"

#include <string>

void LimitedInventoryBar::Start() {
    CalculateHeart();
    quantityToken = InventoryData::OnChangeQuantity.Subscribe([this](InventoryData* changed, bool) {
        if (!changed || !inventoryData || changed->ID != inventoryData->ID) return;
        engine::Log::Info("Calculate heart");
        CalculateHeart();
    });
}

void LimitedInventoryBar::OnDestroy() { InventoryData::OnChangeQuantity.Unsubscribe(quantityToken); }

void LimitedInventoryBar::OnApplicationFocus(bool focus) {
    if (focus) CalculateHeart();
}

void LimitedInventoryBar::CalculateHeart() {
    if (!inventoryData) return;
    // Refill comes before the quantity is read, so the full test and the text both count units
    // gained while away.
    const int seconds = inventoryData->Refill();
    const bool full = inventoryData->Quantity() >= inventoryData->MaxQuantity;
    if (plusIcon) plusIcon->SetActive(!full);
    if (HeartTimer) HeartTimer->gameObject().SetActive(!full);
    if (getButton) getButton->SetInteractable(!full);
    if (quantityText) {
        quantityText->gameObject().SetActive(true);
        quantityText->SetText(std::to_string(inventoryData->Quantity()) + "/" + std::to_string(inventoryData->MaxQuantity));
    }
    if (!full && HeartTimer) {
        // The callback tests its Ref because the countdown may outlast this bar.
        engine::Ref<LimitedInventoryBar> self(this);
        HeartTimer->CountDown(seconds, [self] {
            if (self) self->CalculateHeart();
        });
    }
}
