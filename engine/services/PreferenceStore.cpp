/*
 * Keeps two maps in step: the values that reads return, and the pending changes that the next
 * commit hands to `Persist`. Setters go through `Write`, which drops writes that change nothing,
 * and a deletion stays pending as an empty value. `Commit` clears the pending state only after the
 * backend accepts it. A backend fills or empties the maps through `LoadValues`, `TakeValues` and
 * `RestoreAsPending`.
 */
#include "engine/services/PreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

PreferenceStore::~PreferenceStore() = default;

namespace {

const char* KindName(const PreferenceStore::Value& value) {
    return std::holds_alternative<int32_t>(value) ? "an integer" : std::holds_alternative<float>(value) ? "a number" : "a text";
}

} // namespace

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const int32_t* value = std::get_if<int32_t>(&it->second)) return *value;
    ReportOtherKind(key, it->second, "an integer");
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    ReportOtherKind(key, it->second, "a number");
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    ReportOtherKind(key, it->second, "a text");
    return std::string(defaultValue);
}

void PreferenceStore::ReportOtherKind(std::string_view key, const Value& stored, const char* wanted) const {
    // `emplace` inserts nothing for a key already reported, so a read repeated each frame warns
    // once, until `LoadValues` clears the record.
    if (!reportedOtherKind.emplace(std::string(key), true).second) return;
    Log::Warning("Preference store " + Location() + ": the saved value \"" + std::string(key) + "\" is " +
                 KindName(stored) + ", not " + wanted + "; it reads as its default");
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    // The backend may still hold the key, so its removal is recorded, replacing any write still
    // pending: a set to 5 followed by a delete commits as one delete.
    auto p = pending.find(key);
    if (p != pending.end()) p->second.reset();
    else pending.emplace(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    values.clear();
    pending.clear();
    // A key written after this is pending beside the flag and survives, as the backend clears
    // first.
    clearPending = true;
}

void PreferenceStore::Write(std::string_view key, Value value) {
    auto it = values.find(key);
    // Equality covers the kind too: integer 1 over float 1.0 is a change, integer 1 over integer 1
    // is not.
    if (it != values.end() && it->second == value) return;
    auto p = pending.find(key);
    // Copied here, because the value is moved into `values` below.
    if (p != pending.end()) p->second = value;
    else pending.emplace(std::string(key), value);
    if (it != values.end()) it->second = std::move(value);
    else values.emplace(std::string(key), std::move(value));
}

bool PreferenceStore::Commit() {
    if (!HasPendingChanges()) return true;
    std::string error;
    if (!Persist(Changes{clearPending, pending}, error)) {
        // Three failures in a row log one error, and the next success reports 3 failed attempts.
        if (failedCommits++ == 0)
            Log::Error("Preference store " + Location() + ": saving failed (" + error +
                       "); the changes are kept and saving is retried");
        return false;
    }
    if (failedCommits > 0)
        Log::Info("Preference store " + Location() + ": saved again after " + std::to_string(failedCommits) +
                  " failed attempts");
    failedCommits = 0;
    pending.clear();
    clearPending = false;
    return true;
}

void PreferenceStore::LoadValues(KeyMap<Value> stored) {
    values = std::move(stored);
    pending.clear();
    clearPending = false;
    reportedOtherKind.clear();
}

PreferenceStore::KeyMap<PreferenceStore::Value> PreferenceStore::TakeValues() {
    KeyMap<Value> taken = std::move(values);
    LoadValues({});
    return taken;
}

void PreferenceStore::RestoreAsPending(KeyMap<Value> kept) {
    LoadValues(std::move(kept));
    // With the clear, the backend ends up with exactly `kept`, whatever rows it held before.
    clearPending = true;
    for (const auto& [key, value] : values) pending.emplace(key, value);
}

} // namespace engine
