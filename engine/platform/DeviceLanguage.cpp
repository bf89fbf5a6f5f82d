/*
 * Returns the first non-empty locale variable unparsed; one set to an empty string falls through.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace engine {

std::string DeviceLanguage::Get() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

} // namespace engine
