#include "engine/assets/ContentCheck.h"

#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

std::vector<ContentRule>& Rules() {
    static std::vector<ContentRule> rules;
    return rules;
}

} // namespace

bool AddContentRule(ContentRule rule) {
    Rules().push_back(std::move(rule));
    return true;
}

int RunContentCheck(const std::string& contentFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(contentFolder, ec)) {
        std::fprintf(stderr, "content check: no content folder at %s\n", contentFolder.c_str());
        return 1;
    }
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(contentFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string relative = fs::relative(it->path(), contentFolder, ec).generic_string();
        paths.push_back(relative.substr(0, relative.size() - 5));
    }
    std::sort(paths.begin(), paths.end());

    std::string previousFolder = Resources::ContentFolder();
    ResetEngine();
    Resources::SetContentFolder(contentFolder);
    std::vector<ContentError> errors;
    {
        LogCapture quiet; // each error is printed once below, not also through the log
        std::vector<ContentError> broken;
        for (const std::string& path : paths) {
            ResourceCache::Loaded loaded = ResourceCache::Instance().Load(path);
            if (!loaded.valid || !loaded.root) continue;
            for (const ContentRule& rule : Rules()) rule(path + ".json", *loaded.root, broken);
        }
        errors = Resources::AllErrors();
        errors.insert(errors.end(), broken.begin(), broken.end());
    }
    for (const ContentError& error : errors) std::fprintf(stderr, "%s\n", error.Message().c_str());
    std::printf("content check: %zu files, %zu errors\n", paths.size(), errors.size());
    ResetEngine();
    Resources::SetContentFolder(previousFolder);
    return errors.empty() ? 0 : 1;
}

} // namespace engine
