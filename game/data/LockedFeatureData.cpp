/*
 * Stores the unlocked and owned flags of a record and passes ownership on to the records chained
 * to it. Own recurses through FeaturesToOwn, whereas Unlock touches a single record and follows no
 * chain. Validate searches each chain list separately for cycles and reports them to the load
 * context, since the recursion has no stop of its own.
 */
#include "game/data/LockedFeatureData.h"

#include "engine/assets/LoadContext.h"
#include "extension/PreferenceStoreExtension.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

using KeloExtension::PreferenceStoreExtension;

namespace {
using Chain = std::vector<LockedFeatureData*> LockedFeatureData::*;

// The records of a cycle reachable from `start` along `chain`, the first repeated at the end;
// empty when there is none. Walks without recursion: chains can be long.
std::vector<const LockedFeatureData*> FindCycle(const LockedFeatureData* start, Chain chain) {
    // A record is on the path while its links are being followed and finished once they are
    // exhausted. Meeting a finished record again is harmless sharing; only one still on the path
    // closes a cycle.
    std::unordered_set<const LockedFeatureData*> finished, onPath{start};
    std::vector<std::pair<const LockedFeatureData*, size_t>> path{{start, 0}};
    while (!path.empty()) {
        auto& [record, next] = path.back();
        const auto& links = record->*chain;
        if (next == links.size()) {
            onPath.erase(record);
            finished.insert(record);
            path.pop_back();
            continue;
        }
        // The link counter must advance before the path grows below, because emplace_back can
        // reallocate and invalidate the references into it.
        const LockedFeatureData* to = links[next++];
        if (!to || finished.contains(to)) continue;
        if (onPath.contains(to)) {
            std::vector<const LockedFeatureData*> cycle;
            // Leading records that merely lead into the cycle are dropped: for A -> B -> C -> B
            // the result is B, C, B.
            auto at = std::find_if(path.begin(), path.end(), [to](const auto& step) { return step.first == to; });
            for (; at != path.end(); ++at) cycle.push_back(at->first);
            cycle.push_back(to);
            return cycle;
        }
        path.emplace_back(to, 0);
        onPath.insert(to);
    }
    return {};
}

std::string RecordName(const LockedFeatureData& record) {
    return "'" + record.ID + "'" + (record.path().empty() ? "" : " (" + record.path() + ")");
}

// The ID is the whole identity of the saved state: records with equal IDs share their flags, and a
// renamed ID starts again from the defaults.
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
    // Owned is stored after the chained records are handled, so their OnOwned events come before
    // this one. The flag is not consulted on entry either, so a repeated call runs the chain and
    // raises the events again.
    SetIsOwned(true);
    OnOwned.Invoke(ID);
}

void LockedFeatureData::Validate(engine::LoadContext& context) const {
    for (auto [name, chain] : {std::pair<const char*, Chain>{"FeaturesToOwn", &LockedFeatureData::FeaturesToOwn},
                               std::pair<const char*, Chain>{"FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock}}) {
        // The search starts at this record but also finds a cycle further along that does not
        // contain it.
        const std::vector<const LockedFeatureData*> cycle = FindCycle(this, chain);
        if (cycle.empty()) continue;
        std::string names;
        for (const LockedFeatureData* record : cycle) names += (names.empty() ? "" : " -> ") + RecordName(*record);
        engine::LoadContext::Scope at(context, name);
        context.Error(std::string("cycle of records in ") + name + ": " + names);
    }
}
