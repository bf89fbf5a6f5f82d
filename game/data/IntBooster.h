// A whole-number booster strength that grows with a level: `boostValue` + `levelIncreaseValue` × level.
#pragma once

#include "engine/assets/FieldList.h"

#include <string>

struct IntBooster {
    int boostValue = 0;
    int levelIncreaseValue = 0;

    int GetBoostValue(int level) const;
    // "+" for a positive value, else empty.
    std::string GetDescriptionPrefix(int level) const;

    static void Describe(engine::FieldList& f) {
        f.field("boostValue", &IntBooster::boostValue).Range(-1e6, 1e6).field("levelIncreaseValue", &IntBooster::levelIncreaseValue).Range(-1e6, 1e6);
    }
};
