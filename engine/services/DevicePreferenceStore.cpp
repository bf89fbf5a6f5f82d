/*
 * Opens the SQLite store, passing the directory on unchanged, and gives the caller its ownership.
 */
#include "engine/services/DevicePreferenceStore.h"

#include "engine/services/SqlitePreferenceStore.h"

namespace engine {

std::unique_ptr<PreferenceStore> DevicePreferenceStore::Open(const std::filesystem::path& directory) {
    return SqlitePreferenceStore::Open(directory);
}

} // namespace engine
