/*
 * Keeps an item's quantity in the preference store, not in the object, so each read goes back to
 * the store. Changes are written first and announced through OnChangeQuantity afterwards.
 */
#include "game/data/InventoryData.h"

#include "engine/math/Saturating.h"
#include "engine/services/PlayerPrefs.h"

int InventoryData::Quantity() const {
    return engine::PlayerPrefs::GetInt(INVENTORY_QUANTITIES + ID, defaultQuantity);
}

void InventoryData::StoreQuantity(int quantity) { engine::PlayerPrefs::SetInt(INVENTORY_QUANTITIES + ID, quantity); }

void InventoryData::AddQuantity(int quantity) {
    StoreQuantity(engine::math::AddSaturated(Quantity(), quantity));
    OnChangeQuantity.Invoke(this, true);
}

void InventoryData::SetQuantity(int quantity) {
    StoreQuantity(quantity);
    OnChangeQuantity.Invoke(this, true);
}

bool InventoryData::TryConsume(int quantity) {
    int held = Quantity();
    if (held < quantity) return false;
    StoreQuantity(engine::math::SubtractSaturated(held, quantity));
    // The reduced quantity is already stored here, because an override such as the one in
    // LimitedInventory reads Quantity() to decide what to do.
    OnComsume();
    OnChangeQuantity.Invoke(this, false);
    return true;
}
