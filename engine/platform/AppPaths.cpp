/*
 * Works out folders from the environment and the file system. The data folder is resolved on first
 * use and then kept, so later changes to the environment have no effect on it, while content
 * folders are probed in order on each search.
 */
#include "engine/platform/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

const std::string& AppPaths::DataDir() {
    if (dataDir.empty()) {
        // A variable that is set but empty counts as missing, hence the second test.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dataDir = std::string(xdg) + "/skyclimb";
        else if (const char* home = std::getenv("HOME"); home && *home) dataDir = std::string(home) + "/.local/share/skyclimb";
        else dataDir = ".skyclimb";
    }
    return dataDir;
}

std::string AppPaths::ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::vector<std::string> AppPaths::ContentDirCandidates(const std::string& executableDir,
                                                        const std::string& fallbackDir) {
    std::vector<std::string> candidates;
    if (!executableDir.empty()) {
        const std::filesystem::path dir(executableDir);
        candidates.push_back((dir / "content").string());
        // For an executable in /usr/bin this gives /usr/share/skyclimb/content.
        candidates.push_back((dir.parent_path() / "share" / "skyclimb" / "content").string());
    }
    if (!fallbackDir.empty()) candidates.push_back(fallbackDir);
    return candidates;
}

std::string AppPaths::FindContentDir(const std::string& executableDir, const std::string& fallbackDir) {
    for (const std::string& candidate : ContentDirCandidates(executableDir, fallbackDir)) {
        std::error_code ec;
        // With the error code overload, a path that cannot be examined counts as no folder instead
        // of throwing.
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return {};
}

} // namespace engine
