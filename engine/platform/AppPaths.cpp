#include "engine/platform/AppPaths.h"

#include <cstdlib>

namespace engine {

const std::string& AppPaths::DataDir() {
    if (dataDir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dataDir = std::string(xdg) + "/skyclimb";
        else if (const char* home = std::getenv("HOME"); home && *home) dataDir = std::string(home) + "/.local/share/skyclimb";
        else dataDir = ".skyclimb";
    }
    return dataDir;
}

} // namespace engine
