/*
 * Keeps best times and ghosts in PlayerPrefs, a land's or world's under a prefix plus its ID. Both
 * are checked again when read: one that fails is reported and treated as absent, so the next Offer
 * can replace a bad time. Times and ghosts are saved by separate calls, and the caller must keep
 * the pair in step.
 */
#include "game/race/PersonalBests.h"

#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/SavedKeys.h"

#include <cmath>

using engine::PlayerPrefs;
using KeloExtension::PreferenceStoreExtension;

namespace {

struct Keys {
    std::string time, date;
};

Keys KeysOf(RaceScope scope, std::string_view id) {
    switch (scope) {
    case RaceScope::Land:
        return {SavedKeys::BestLandTimePrefix + std::string(id), SavedKeys::BestLandDatePrefix + std::string(id)};
    case RaceScope::World:
        return {SavedKeys::BestWorldTimePrefix + std::string(id), SavedKeys::BestWorldDatePrefix + std::string(id)};
    // Falls out to the return below, with two fixed keys and `id` unused.
    case RaceScope::Course: break;
    }
    return {SavedKeys::BestCourseTime, SavedKeys::BestCourseDate};
}

// NaN, infinity and 0 all fail; MaxSeconds itself passes.
bool IsTime(float seconds) { return std::isfinite(seconds) && seconds > 0 && seconds <= PersonalBests::MaxSeconds; }

} // namespace

std::optional<BestTime> PersonalBests::Get(RaceScope scope, std::string_view id) {
    const Keys keys = KeysOf(scope, id);
    // Tested first, so that a land not yet climbed isn't reported as unreadable.
    if (!PlayerPrefs::HasKey(keys.time)) return std::nullopt;
    const float seconds = PlayerPrefs::GetFloat(keys.time, NAN);
    if (!IsTime(seconds)) {
        PreferenceStoreExtension::ReportUnreadable(keys.time, "best time", "it is not a time from 0 to 1000000 seconds");
        return std::nullopt;
    }
    return BestTime{seconds, PreferenceStoreExtension::GetDateTime(keys.date, engine::DateTime())};
}

bool PersonalBests::Offer(RaceScope scope, std::string_view id, float seconds) {
    if (!IsTime(seconds)) return false;
    const std::optional<BestTime> best = Get(scope, id);
    // A tie keeps the old time and date: with 42.0 saved, 42.0 is refused and 41.9 is stored.
    if (best && best->seconds <= seconds) return false;
    const Keys keys = KeysOf(scope, id);
    PlayerPrefs::SetFloat(keys.time, seconds);
    PreferenceStoreExtension::SetDateTime(keys.date, engine::DateTime::Now());
    return true;
}

std::optional<GhostRecording> PersonalBests::ReadGhost(const std::string& key, std::string_view landID) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    GhostReadResult read = GhostRecording::FromText(PlayerPrefs::GetString(key));
    // Positions are in the space of the land the recording names, so that land must be the one
    // asked for.
    if (read.ghost && read.ghost->landID != landID) read = {std::nullopt, "it is the ghost of another land, " + read.ghost->landID};
    if (!read.ghost) PreferenceStoreExtension::ReportUnreadable(key, "ghost", read.error);
    // A member of a local isn't moved on return by itself; the move saves copying the samples.
    return std::move(read.ghost);
}

std::optional<GhostRecording> PersonalBests::BestGhost(std::string_view landID) {
    return ReadGhost(SavedKeys::GhostBestPrefix + std::string(landID), landID);
}

void PersonalBests::SetBestGhost(const GhostRecording& ghost) {
    PlayerPrefs::SetString(SavedKeys::GhostBestPrefix + ghost.landID, ghost.ToText());
}

void PersonalBests::ClearBestGhost(std::string_view landID) { PlayerPrefs::DeleteKey(SavedKeys::GhostBestPrefix + std::string(landID)); }

std::optional<GhostRecording> PersonalBests::ImportedGhost(std::string_view landID) {
    return ReadGhost(SavedKeys::GhostImportedPrefix + std::string(landID), landID);
}

void PersonalBests::SetImportedGhost(const GhostRecording& ghost) {
    PlayerPrefs::SetString(SavedKeys::GhostImportedPrefix + ghost.landID, ghost.ToText());
}

bool PersonalBests::GhostsOn() { return PreferenceStoreExtension::GetBool(SavedKeys::GhostsOn, true); }

void PersonalBests::SetGhostsOn(bool on) {
    // Saved before the event, so a listener that calls GhostsOn gets the new value.
    PreferenceStoreExtension::SetBool(SavedKeys::GhostsOn, on);
    OnChangeGhostsOn.Invoke(on);
}
