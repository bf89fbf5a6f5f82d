/*
 * Checks, grants or takes a set amount of one inventory item; without an item nothing happens.
 */
#include "game/data/TemporaryInventory.h"

bool TemporaryInventory::HasEnoughQuantity() const { return Data && Data->Quantity() >= Quantity; }

void TemporaryInventory::AddQuantity() const {
    if (Data) Data->AddQuantity(Quantity);
}

void TemporaryInventory::SubtractQuantity() const {
    if (HasEnoughQuantity()) Data->TryConsume(Quantity);
}
