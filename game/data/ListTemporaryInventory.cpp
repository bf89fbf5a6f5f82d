/*
 * Applies one operation to each pair of a bundle in turn, leaving the work to the pair itself.
 */
#include "game/data/ListTemporaryInventory.h"

bool ListTemporaryInventory::HasEnoughQuantities() const {
    for (const TemporaryInventory& t : Temporaries)
        if (!t.HasEnoughQuantity()) return false;
    return true;
}

void ListTemporaryInventory::AddQuantity() const {
    for (const TemporaryInventory& t : Temporaries) t.AddQuantity();
}

// Nothing is tested for the bundle as a whole, so a caller wanting all or nothing must call
// HasEnoughQuantities first.
void ListTemporaryInventory::SubtractQuantity() const {
    for (const TemporaryInventory& t : Temporaries) t.SubtractQuantity();
}

std::optional<InventoryData*> ListTemporaryInventory::GetNotEnoughInventory() const {
    for (const TemporaryInventory& t : Temporaries)
        if (!t.HasEnoughQuantity()) return t.Data;
    return std::nullopt;
}
