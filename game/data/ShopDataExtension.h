// List helpers over shop items.
#pragma once

#include <vector>

class ShopDataC;

struct ShopDataExtension {
    // The entries, in order, that are not owned (locked or not).
    static std::vector<ShopDataC*> LockedDatas(const std::vector<ShopDataC*>& list);
};
