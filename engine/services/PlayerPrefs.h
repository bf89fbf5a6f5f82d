// The preference store as game code reaches it: static functions over the store in use.
// A fresh engine uses an in-memory store; the application installs the file store at start-up.
// Changes are committed at the end of every frame that made one, when the application is paused
// or loses focus, and when it quits. The engine reset commits and drops the installed store and
// goes back to an empty in-memory one.
#pragma once

#include "engine/services/PreferenceStore.h"

#include <memory>

namespace engine {

class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Commits now rather than at the end of the frame.
    static bool Save() { return Store().Commit(); }
    static bool HasPendingChanges() { return Store().HasPendingChanges(); }

    // Commits what the current store holds, then makes `store` the current one.
    static void Install(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

private:
    static PreferenceStore* current;
    static void InstallDefault();
};

} // namespace engine
