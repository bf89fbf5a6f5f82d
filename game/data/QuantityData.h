// An amount of one catalogue record: a required or granted quantity.
#pragma once

#include "engine/assets/FieldList.h"

template <class T>
struct QuantityData {
    T* Data = nullptr;
    int Quantity = 0;

    static void Describe(engine::FieldList& f) {
        f.field("Data", &QuantityData::Data).field("Quantity", &QuantityData::Quantity).Range(0, 1e9);
    }
};
