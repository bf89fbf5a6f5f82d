// A booster strength that grows with a level: `boostValue` + `levelIncreaseValue` × level.
#pragma once

#include "engine/assets/FieldList.h"

#include <string>

struct FloatBooster {
    float boostValue = 0;
    float levelIncreaseValue = 0;

    float GetBoostValue(int level) const;
    // "+" for a positive value, else empty.
    std::string GetDescriptionPrefix(int level) const;

    static void Describe(engine::FieldList& f) {
        f.field("boostValue", &FloatBooster::boostValue).Range(-1e6, 1e6).field("levelIncreaseValue", &FloatBooster::levelIncreaseValue).Range(-1e6, 1e6);
    }
};
