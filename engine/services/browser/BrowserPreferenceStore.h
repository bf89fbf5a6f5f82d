// The preference store in the browser: one JSON file ("prefs.json") in the page's data folder,
// which the page mounts from IndexedDB before the game starts. Every commit rewrites the file
// (a new file renamed over the old one) and asks the page to copy its files to IndexedDB; the
// page copies them again when it is hidden or closed. A file that does not read as a store of
// ours is moved aside with a time stamp and the game goes on from defaults.
#pragma once

#include "engine/services/PreferenceStore.h"

#include <filesystem>
#include <memory>

namespace engine {

class BrowserPreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";
    // Where the page mounts its IndexedDB-backed files.
    static constexpr const char* DefaultDirectory = "/data";

    // Opens `directory/prefs.json` (the page's data folder when empty). Never fails: a folder
    // that cannot be written keeps this run's values in memory (one log line).
    static std::unique_ptr<BrowserPreferenceStore> Open(const std::filesystem::path& directory = {});

    std::string Location() const override { return path.string(); }
    // Where an unreadable file found at open was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return movedAside; }

protected:
    bool Persist(const Changes& changes, std::string& error) override;

private:
    explicit BrowserPreferenceStore(std::filesystem::path path) : path(std::move(path)) {}
    bool Load(std::string& reason);
    void MoveAside();

    std::filesystem::path path;
    std::filesystem::path movedAside;
    KeyMap<Value> stored;
};

} // namespace engine
