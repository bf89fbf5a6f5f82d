// Where the game reads its content and keeps its saved data, as the command line set them.
#pragma once

#include <string>

namespace engine {

class AppPaths {
public:
    // The authored content folder (templates, catalogues, sounds).
    static const std::string& ContentDir() { return contentDir; }
    static void SetContentDir(std::string dir) { contentDir = std::move(dir); }
    // The user's data folder: $XDG_DATA_HOME/skyclimb, else ~/.local/share/skyclimb, unless set.
    static const std::string& DataDir();
    static void SetDataDir(std::string dir) { dataDir = std::move(dir); }

private:
    static inline std::string contentDir = "content";
    static inline std::string dataDir;
};

} // namespace engine
