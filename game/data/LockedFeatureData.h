// A catalogue record with a saved unlocked flag and owned flag ("FEATURE_UNLOCKED_" / "FEATURE_OWNED_"
// followed by its ID); owning it unlocks and owns the records chained to it.
#pragma once

#include "engine/core/Event.h"
#include "game/data/BaseData.h"

#include <string>
#include <vector>

class LockedFeatureData : public BaseData {
public:
    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    std::vector<LockedFeatureData*> FeaturesToUnlock;  // unlocked when this one is owned
    std::vector<LockedFeatureData*> FeaturesToOwn;     // owned when this one is owned (no cycles)

    // The ID of the record that was unlocked, respectively became owned.
    static inline engine::Event<const std::string&> OnUnlocked;
    static inline engine::Event<const std::string&> OnOwned;

    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    bool IsOwned() const;
    void SetIsOwned(bool value);

    // Stores unlocked and raises `OnUnlocked`, also when it was unlocked already.
    void Unlock();
    void Lock();
    // Unlocks this record if needed, unlocks `FeaturesToUnlock`, owns `FeaturesToOwn` (through
    // their own `Own`), stores owned and raises `OnOwned`.
    virtual void Own();

    // A record that owns (or unlocks) itself through its chains would own for ever.
    void Validate(engine::LoadContext& context) const override;

    static void Describe(engine::FieldList& f) {
        BaseData::Describe(f);
        f.field("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked)
            .field("DefaultOwned", &LockedFeatureData::DefaultOwned)
            .field("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock)
            .field("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
    }
};
