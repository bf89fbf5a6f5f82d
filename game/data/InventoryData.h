// An inventory item whose held quantity is saved ("INVENTORY_QUANTITIES" followed by its ID).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "game/data/BaseData.h"

class InventoryData : public BaseData {
public:
    static constexpr const char* INVENTORY_QUANTITIES = "INVENTORY_QUANTITIES";

    int defaultQuantity = 0;  // the quantity when nothing is saved

    // The item that changed; true for an increase or a set, false for a consumption.
    static inline engine::Event<InventoryData*, bool> OnChangeQuantity;

    int Quantity() const;
    // The property write: stores the quantity and raises nothing.
    void StoreQuantity(int quantity);

    void AddQuantity(int quantity);
    // Stores the quantity and raises `OnChangeQuantity(this, true)`.
    void SetQuantity(int quantity);
    // False, changing nothing, when fewer than `quantity` are held; otherwise takes them, calls
    // `OnComsume` and raises `OnChangeQuantity(this, false)`.
    bool TryConsume(int quantity);

    static void Describe(engine::FieldList& f) {
        BaseData::Describe(f);
        f.field("defaultQuantity", &InventoryData::defaultQuantity).Range(0, 1e9);
    }

    // Called after every successful consumption; nothing in the base.
    virtual void OnComsume() {}
};
ENGINE_SERIALIZABLE(InventoryData);
