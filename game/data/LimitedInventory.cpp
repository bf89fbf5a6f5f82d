/*
 * Grants refill units from elapsed wall-clock time, worked out when Refill is called rather than
 * by a timer. The held quantity and the count-down start are both saved, and Refill advances them
 * together.
 */
#include "game/data/LimitedInventory.h"

#include "extension/PreferenceStoreExtension.h"

#include <algorithm>

using KeloExtension::PreferenceStoreExtension;

engine::DateTime LimitedInventory::TimeStartCountDownHeart() const {
    return PreferenceStoreExtension::GetDateTimeText(TIME_START_COUNT_DOWN_KEY + ID, engine::DateTime::Now());
}

void LimitedInventory::SetTimeStartCountDownHeart(const engine::DateTime& value) {
    PreferenceStoreExtension::SetDateTimeText(TIME_START_COUNT_DOWN_KEY + ID, value);
}

void LimitedInventory::OnComsume() {
    if (Quantity() >= MaxQuantity) SetTimeStartCountDownHeart(engine::DateTime::Now());
}

int LimitedInventory::Refill() {
    int held = Quantity();
    if (held >= MaxQuantity) return 0;
    // A zero or negative refill time would divide by zero; such an item simply never refills.
    if (TimeRefill <= 0) return 0;
    engine::DateTime start = TimeStartCountDownHeart();
    int64_t elapsed = (engine::DateTime::Now() - start).count() / engine::DateTime::TicksPerSecond;
    // A clock set back gives a negative elapsed time; counting it as zero keeps units from being
    // taken away.
    if (elapsed < 0) elapsed = 0;
    int64_t units = elapsed / TimeRefill;
    StoreQuantity(static_cast<int>(std::min<int64_t>(held + units, MaxQuantity)));
    // Only the time of whole units is used up, so the remainder counts towards the next one. With
    // TimeRefill 60 and 150 seconds elapsed, 2 units are granted, the start moves 120 seconds and
    // 30 are left.
    SetTimeStartCountDownHeart(start + engine::DateTime::Ticks(units * TimeRefill * engine::DateTime::TicksPerSecond));
    int64_t left = TimeRefill - elapsed % TimeRefill;
    return static_cast<int>(std::max<int64_t>(left, 0));
}
