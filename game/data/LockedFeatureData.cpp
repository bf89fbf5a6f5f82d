#include "game/data/LockedFeatureData.h"

#include "extension/PreferenceStoreExtension.h"

using KeloExtension::PreferenceStoreExtension;

namespace {
std::string UnlockedKey(const std::string& id) { return "FEATURE_UNLOCKED_" + id; }
std::string OwnedKey(const std::string& id) { return "FEATURE_OWNED_" + id; }
} // namespace

bool LockedFeatureData::IsUnlocked() const { return PreferenceStoreExtension::GetBool(UnlockedKey(ID), DefaultUnlocked); }
void LockedFeatureData::SetIsUnlocked(bool value) { PreferenceStoreExtension::SetBool(UnlockedKey(ID), value); }
bool LockedFeatureData::IsOwned() const { return PreferenceStoreExtension::GetBool(OwnedKey(ID), DefaultOwned); }
void LockedFeatureData::SetIsOwned(bool value) { PreferenceStoreExtension::SetBool(OwnedKey(ID), value); }

void LockedFeatureData::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked.Invoke(ID);
}

void LockedFeatureData::Lock() { SetIsUnlocked(false); }

void LockedFeatureData::Own() {
    if (!IsUnlocked()) Unlock();
    for (LockedFeatureData* feature : FeaturesToUnlock)
        if (feature) feature->Unlock();
    for (LockedFeatureData* feature : FeaturesToOwn)
        if (feature) feature->Own();
    SetIsOwned(true);
    OnOwned.Invoke(ID);
}
