/*
 * Opens the browser build's device preferences by passing the folder straight to
 * `BrowserPreferenceStore`.
 */
#include "engine/services/DevicePreferenceStore.h"

#include "engine/services/browser/BrowserPreferenceStore.h"

namespace engine {

std::unique_ptr<PreferenceStore> DevicePreferenceStore::Open(const std::filesystem::path& directory) {
    return BrowserPreferenceStore::Open(directory);
}

} // namespace engine
