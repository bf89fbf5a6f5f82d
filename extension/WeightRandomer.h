// A weighted random pick: entries with a weight of at least 1 are drawn in proportion to their
// weight (see GetRandomItem for the exact rule); when none has weight, any entry may come.
#pragma once

#include "extension/ListExtension.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace KeloExtension {

template <class T>
struct WeightData {
    T Data{};
    int Weight = 0;
};

template <class T>
class WeightRandomer {
public:
    void AddItem(T data, int weight) { items.push_back(WeightData<T>{std::move(data), weight}); }

    // r is drawn from [0, total) and the first weighted entry whose running sum is at least r
    // wins: the first one also takes r = 0, and nothing can draw r = total. The odds the game is
    // tuned to depend on this. The item type's empty value when there are no entries.
    T GetRandomItem() const {
        long long total = 0;
        for (const WeightData<T>& item : items)
            if (item.Weight >= 1) total += item.Weight;
        if (total == 0) {
            if (items.empty()) return T{};
            return ListExtension::RandomElement(items).Data;
        }
        const int r = engine::Random::Range(0, static_cast<int>(std::min<long long>(total, 0x7FFFFFFF)));
        long long sum = 0;
        for (const WeightData<T>& item : items) {
            if (item.Weight < 1) continue;
            sum += item.Weight;
            if (sum >= r) return item.Data;
        }
        return T{};
    }

    std::vector<WeightData<T>> items;
};

} // namespace KeloExtension
