// A bundle of item-and-quantity pairs that is tested, added or subtracted together.
#pragma once

#include "game/data/TemporaryInventory.h"

#include <optional>
#include <vector>

struct ListTemporaryInventory {
    std::vector<TemporaryInventory> Temporaries;

    // Every entry has enough (true for an empty bundle).
    bool HasEnoughQuantities() const;
    void AddQuantity() const;
    // Each entry checks only itself: those with enough are taken even when others lack.
    void SubtractQuantity() const;
    // The item of the first entry that lacks; none when all have enough. An entry that names no
    // item always lacks, and gives a null item, so "something lacks" never reads as "none".
    std::optional<InventoryData*> GetNotEnoughInventory() const;

    static void Describe(engine::FieldList& f) { f.field("Temporaries", &ListTemporaryInventory::Temporaries); }
};
