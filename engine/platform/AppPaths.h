// Where the game reads its content and keeps its saved data, as the command line set them.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AppPaths {
public:
    // The authored content folder (templates, catalogues, sounds).
    static const std::string& ContentDir() { return contentDir; }
    static void SetContentDir(std::string dir) { contentDir = std::move(dir); }
    // The user's data folder: $XDG_DATA_HOME/skyclimb, else ~/.local/share/skyclimb, unless set.
    static const std::string& DataDir();
    static void SetDataDir(std::string dir) { dataDir = std::move(dir); }

    // The folder holding the running executable, from /proc/self/exe; empty when unknown.
    static std::string ExecutableDir();
    // Where a build or an install keeps its content, most specific first: beside the executable
    // ("content"), under its install prefix ("../share/skyclimb/content"), then `fallbackDir` (the
    // source tree's content, for a development build) when it is not empty.
    static std::vector<std::string> ContentDirCandidates(const std::string& executableDir,
                                                         const std::string& fallbackDir);
    // The first candidate that is a folder; empty when there is none.
    static std::string FindContentDir(const std::string& executableDir, const std::string& fallbackDir);

private:
    static inline std::string contentDir = "content";
    static inline std::string dataDir;
};

} // namespace engine
