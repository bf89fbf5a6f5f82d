// The preference store of the device the game runs on: the SQLite file in the user's data folder
// on a desktop, the IndexedDB-backed file of the page in a browser.
#pragma once

#include "engine/services/PreferenceStore.h"

#include <filesystem>
#include <memory>

namespace engine {

class DevicePreferenceStore {
public:
    // An empty directory means the device's default place. Never fails (see the stores).
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& directory = {});
};

} // namespace engine
