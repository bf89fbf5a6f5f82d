/*
 * Picks the entries not yet owned, in list order; the unlocked flag plays no part despite the
 * name.
 */
#include "game/data/ShopDataExtension.h"

#include "game/data/ShopDataC.h"

std::vector<ShopDataC*> ShopDataExtension::LockedDatas(const std::vector<ShopDataC*>& list) {
    std::vector<ShopDataC*> out;
    for (ShopDataC* data : list)
        if (data && !data->IsOwned()) out.push_back(data);
    return out;
}
