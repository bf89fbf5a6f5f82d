/*
 * Recycles the worn hat before looking at the new one, so a null hat, a missing model or an
 * unusable slot leaves the character bareheaded.
 */
#include "game/player/HatManagerC.h"

#include "extension/PoolObjects.h"
#include "game/data/HatDataC.h"

void HatManagerC::ChangeHat(HatDataC* data) {
    if (currentHat) currentHat->Recyle();
    currentHat = nullptr;
    if (!data || !data->ModelPrefab) return;
    // A negative slot becomes a huge unsigned number, so the one bounds check rejects it too.
    size_t slot = static_cast<size_t>(data->Slot);
    if (slot >= slots.size() || !slots[slot]) return;
    auto* hat = KeloExtension::PoolObjects::Ins()->Spawn(data->ModelPrefab.Get(), &slots[slot]->transform());
    if (!hat) return;
    hat->transform().SetLocalScale(engine::math::One);
    currentHat = hat;
}
