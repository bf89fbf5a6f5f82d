// A required or granted amount of one inventory item.
#pragma once

#include "game/data/InventoryData.h"
#include "game/data/QuantityData.h"

struct TemporaryInventory : QuantityData<InventoryData> {
    // The item is held at least `Quantity` times (false without an item).
    bool HasEnoughQuantity() const;
    void AddQuantity() const;
    // Takes `Quantity` when enough is held; otherwise nothing.
    void SubtractQuantity() const;
};
