/*
 * Keeps preferences as one JSON object held in a file, with a copy of the file's accepted contents
 * in `stored`. Opening reads and checks the file, fills `stored` and passes it to the base class
 * through `LoadValues`. Each commit then applies its changes to a copy of `stored`, writes the
 * whole copy out and adopts it only once the file has been replaced. So `stored` must keep
 * matching the last file written, because the next commit is built from it and not from the disk.
 */
#include "engine/services/browser/BrowserPreferenceStore.h"

#include "engine/core/JsonLimits.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
// Copies the page's data files to IndexedDB (the page's pre-script keeps one copy running at a time).
EM_JS(void, skyclimb_sync_data, (), {
    if (Module.skyclimbSyncData) Module.skyclimbSyncData();
});

// UTC in a form without colons or spaces, so it can go into a file name; its 16 characters and the
// terminator fit the buffer.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
} // namespace

std::unique_ptr<BrowserPreferenceStore> BrowserPreferenceStore::Open(const fs::path& directory) {
    const fs::path dir = directory.empty() ? fs::path(DefaultDirectory) : directory;
    std::unique_ptr<BrowserPreferenceStore> store(new BrowserPreferenceStore(dir / FileName));
    std::error_code ec;
    // The error is dropped on purpose: without the folder, `Load` finds no file and succeeds with
    // nothing stored, and a later `Persist` reports the failed write.
    fs::create_directories(dir, ec);
    std::string reason;
    if (!store->Load(reason)) {
        store->MoveAside();
        Log::Error("Preference store " + store->path.string() + " could not be read (" + reason + "); moved it to " +
                   store->movedAside.string() + " and starting from defaults");
        store->stored.clear();
    }
    store->LoadValues(store->stored);
    return store;
}

// Each value is {"int": n}, {"float": x} or {"string": "..."}, under its key.
bool BrowserPreferenceStore::Load(std::string& reason) {
    std::error_code ec;
    // A missing file is a normal first run, not a failure, so nothing is moved aside.
    if (!fs::exists(path, ec)) return true;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = std::move(text).str();
    if (const std::string bad = JsonLimits::Saved.Check(content); !bad.empty()) {
        reason = "the file is " + bad;
        return false;
    }
    // The `false` turns exceptions off: bad syntax gives a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(content, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    for (const auto& [key, entry] : document.items()) {
        // An entry skipped here or below never enters `stored`, so the next successful commit
        // writes the file without it. The size test also makes `begin()` below valid.
        if (!entry.is_object() || entry.size() != 1) {
            Log::Warning("Preference store " + path.string() + ": \"" + key + "\" is not a stored value; it reads as its default");
            continue;
        }
        const auto only = entry.begin();
        const std::string& kind = only.key();
        const nlohmann::json& value = only.value();
        // The kind must agree with the JSON number: {"int": 3} is taken, {"int": 3.5} is refused,
        // while {"float": 3} is accepted and read as 3.0.
        if (kind == "int" && value.is_number_integer()) stored[key] = value.get<int32_t>();
        else if (kind == "float" && value.is_number()) stored[key] = value.get<float>();
        else if (kind == "string" && value.is_string()) stored[key] = value.get<std::string>();
        else Log::Warning("Preference store " + path.string() + ": \"" + key + "\" is not of its stated kind; it reads as its default");
    }
    return true;
}

void BrowserPreferenceStore::MoveAside() {
    fs::path target = path;
    target += ".unreadable-" + TimeStamp();
    std::error_code ec;
    fs::rename(path, target, ec);
    // Stays empty when the rename fails, so a set path means the file really moved.
    if (!ec) movedAside = target;
}

bool BrowserPreferenceStore::Persist(const Changes& changes, std::string& error) {
    // Clearing comes before the keys, so a commit that clears all and sets one key leaves just
    // that key. A key without a value is erased.
    KeyMap<Value> next = changes.clearAll ? KeyMap<Value>{} : stored;
    for (const auto& [key, value] : changes.keys) {
        if (value) next[key] = *value;
        else next.erase(key);
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : next) {
        if (const auto* i = std::get_if<int32_t>(&value)) document[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value)) document[key] = {{"float", *f}};
        else document[key] = {{"string", std::get<std::string>(value)}};
    }
    fs::path temporary = path;
    temporary += ".new";
    {
        // The inner block closes the stream before the rename. Flushing first brings buffered
        // write errors out while the old file is still untouched.
        std::ofstream file(temporary, std::ios::trunc);
        file << document.dump();
        file.flush();
        if (!file) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        return false;
    }
    // Reached only after the rename, so a failed commit leaves `stored` as it was.
    stored = std::move(next);
    skyclimb_sync_data();
    return true;
}

} // namespace engine
