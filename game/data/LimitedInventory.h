// An inventory item capped at `MaxQuantity` that refills one unit per `TimeRefill` seconds of
// wall-clock time, counted from a saved count-down start ("TIME_START_COUNT_DOWN_KEY" + ID).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/services/DateTime.h"
#include "game/data/InventoryData.h"

class LimitedInventory : public InventoryData {
public:
    static constexpr const char* TIME_START_COUNT_DOWN_KEY = "TIME_START_COUNT_DOWN_KEY";

    int MaxQuantity = 0;
    int TimeRefill = 0;  // seconds per unit; must be positive (otherwise nothing refills)

    bool IsFull() const { return Quantity() >= MaxQuantity; }
    // The saved count-down start; the current time when nothing is saved.
    engine::DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(const engine::DateTime& value);

    // Adds the units earned since the count-down start (up to the cap, without raising
    // `OnChangeQuantity`), moves the start forward by the time they took and returns the seconds
    // until the next unit; 0 when full.
    int Refill();

    static void Describe(engine::FieldList& f) {
        InventoryData::Describe(f);
        f.field("MaxQuantity", &LimitedInventory::MaxQuantity).Range(0, 1e9).field("TimeRefill", &LimitedInventory::TimeRefill).Range(0, 1e7);
    }

    // A consumption that leaves the item still at or above the cap restarts the count-down.
    void OnComsume() override;
};
ENGINE_SERIALIZABLE(LimitedInventory);
