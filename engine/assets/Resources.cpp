/*
 * Answers resource requests by forwarding them to the one ResourceCache, and holds the rules that
 * turn a resource path into a file. A lookup first checks the text of the path, then tries each
 * extension on disk, and finally resolves the hit through links and compares it with the folder.
 * The path functions keep no state; what persists between calls lives in the cache.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourceCache.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace detail {
LoadedAsset LoadNow(std::string_view path) {
    LoadedAsset loaded = ResourceCache::Instance().Load(path);
    if (!loaded.valid && !loaded.reason.empty()) Log::Error("Resources: " + loaded.reason);
    return loaded;
}
std::shared_ptr<PendingLoad> LoadLater(std::string_view path) { return ResourceCache::Instance().LoadAsync(path); }
} // namespace detail

void Resources::Prefetch(std::string_view path) { ResourceCache::Instance().Prefetch(path); }
uint64_t Resources::LoadsWaitedFor() { return ResourceCache::Instance().LoadsWaitedFor(); }

void Resources::SetContentFolder(std::string folder) { ResourceCache::Instance().SetContentFolder(std::move(folder)); }
const std::string& Resources::ContentFolder() { return ResourceCache::Instance().ContentFolder(); }

std::string Resources::CheckPath(std::string_view path) {
    if (path.empty()) return "empty resource path";
    // Joining a folder with a path that starts with '/' would discard the folder. A backslash
    // separates parts on Windows but would slip past the split below, and a NUL would cut the name
    // short in system calls.
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return "bad resource path '" + std::string(path) + "' (use a relative path with '/')";
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: in "Sounds/" the slash is at
    // 6, start becomes 7, and the empty last part is rejected.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return "bad resource path '" + std::string(path) + "' (empty, '.' or '..' part)";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}
std::string Resources::LocateFile(const std::string& folder, std::string_view path,
                                  const std::vector<std::string>& extensions, std::string& error) {
    namespace fs = std::filesystem;
    error = CheckPath(path);
    if (!error.empty()) return {};
    std::error_code ec;
    for (const std::string& extension : extensions) {
        const std::string relative = std::string(path) + extension;
        const fs::path file = fs::path(folder) / relative;
        // With the error code overload, a disk error counts as no file and the next extension is
        // tried.
        if (!fs::is_regular_file(file, ec)) continue;
        // The first file found decides: one outside the folder ends the search instead of giving
        // way to a later extension.
        if (!LiesInside(folder, file.string())) {
            error = "'" + relative + "' leads outside the content folder (through a link)";
            return {};
        }
        return file.string();
    }
    return {};
}

bool Resources::LiesInside(const std::string& folder, const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code rootError, fileError;
    const fs::path root = fs::canonical(folder, rootError), target = fs::canonical(file, fileError);
    if (rootError || fileError) return false;
    // Compares whole path parts, not characters, so "/data/content2/a" is not inside
    // "/data/content". The folder itself counts as inside.
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

std::vector<ContentError> Resources::Errors(std::string_view path) { return ResourceCache::Instance().Errors(path); }
std::vector<ContentError> Resources::AllErrors() { return ResourceCache::Instance().AllErrors(); }
size_t Resources::FailedCount() { return ResourceCache::Instance().FailedCount(); }
void Resources::UnloadAll() { ResourceCache::Instance().Clear(); }

} // namespace engine
