// The key-value preference store: 32-bit integers, 32-bit floats and strings under string keys.
// Reads and writes are served from memory at once; `Commit` hands everything changed since the
// last commit to the backend in one go, so a crash loses at most what was not committed yet.
// A backend derives from this class and implements `Persist`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    virtual ~PreferenceStore();

    // A missing key, or one that holds another kind of value, reads as `defaultValue`; a key of
    // another kind is named in one warning the first time it is read so.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool HasPendingChanges() const { return clearPending || !pending.empty(); }
    // Persists every change since the last successful commit in one transaction. On failure the
    // changes stay pending for the next commit (the first failure of a run is logged, and the
    // recovery); nothing committed before is lost. True when nothing is left pending.
    bool Commit();
    // The same as `Commit`, under the name the game uses.
    bool Save() { return Commit(); }

    // Where the values live, for log lines ("memory", or the file's path).
    virtual std::string Location() const = 0;
    // False when changes cannot reach the device (a store that could not be opened or written):
    // the game then tells the player that progress is not being saved.
    virtual bool KeepsProgress() const { return true; }

protected:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using KeyMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

    // What a commit hands to the backend: first drop every stored key when `clearAll`, then
    // write each key's new value or, for an empty one, delete the key.
    struct Changes {
        bool clearAll = false;
        const KeyMap<std::optional<Value>>& keys;
    };

    PreferenceStore() = default;
    // Returns false with a reason when nothing of `changes` was persisted.
    virtual bool Persist(const Changes& changes, std::string& error) = 0;
    // Replaces the values in memory with what the backend holds, with nothing pending.
    void LoadValues(KeyMap<Value> stored);
    // Hands over the values in memory (a backend moving them into a new file), leaving none.
    KeyMap<Value> TakeValues();
    // Replaces the values in memory with `kept`, every one of them pending, so that the next
    // commit writes them all.
    void RestoreAsPending(KeyMap<Value> kept);

private:
    void Write(std::string_view key, Value value);
    // Says once per key that it holds a value of another kind than `wanted` asks for.
    void ReportOtherKind(std::string_view key, const Value& stored, const char* wanted) const;

    KeyMap<Value> values;
    KeyMap<std::optional<Value>> pending;
    bool clearPending = false;
    int failedCommits = 0;
    mutable KeyMap<bool> reportedOtherKind;
};

} // namespace engine
