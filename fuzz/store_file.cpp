// Seeds: tests/fixtures/saves/*.db
//
// A preference store file as the game may find it: it opens (bad values reading as their defaults),
// is moved aside for a new store, or is refused with a log line; never a crash. A store that opens
// saves what is written to it, and the next opening reads it back.
#include "FuzzSupport.h"

#include "engine/services/SqlitePreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, in memory where there is one: the store's syncs then cost nothing.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "skyclimb-fuzz-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    {
        std::ofstream out(folder / engine::SqlitePreferenceStore::FileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        auto store = engine::SqlitePreferenceStore::Open(folder);
        if (!store->IsOpen()) return 0;
        store->SetInt("coin", 1234);
        store->SetString("standing_land_id", "land_07");
        store->DeleteKey("day_login");
        if (!store->Commit()) std::abort();
    }
    auto again = engine::SqlitePreferenceStore::Open(folder);
    if (!again->IsOpen() || !again->MovedAsidePath().empty()) std::abort();
    if (again->GetInt("coin", 0) != 1234 || again->GetString("standing_land_id") != "land_07" ||
        again->HasKey("day_login"))
        std::abort();
    return 0;
}
