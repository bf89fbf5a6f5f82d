#include "engine/assets/Resources.h"

#include "engine/assets/ResourceCache.h"

namespace engine {

namespace detail {
LoadedAsset LoadNow(std::string_view path) {
    LoadedAsset loaded = ResourceCache::Instance().Load(path);
    if (!loaded.valid && !loaded.reason.empty()) Log::Error("Resources: " + loaded.reason);
    return loaded;
}
std::shared_ptr<PendingLoad> LoadLater(std::string_view path) { return ResourceCache::Instance().LoadAsync(path); }
} // namespace detail

void Resources::SetContentFolder(std::string folder) { ResourceCache::Instance().SetContentFolder(std::move(folder)); }
const std::string& Resources::ContentFolder() { return ResourceCache::Instance().ContentFolder(); }
std::vector<ContentError> Resources::Errors(std::string_view path) { return ResourceCache::Instance().Errors(path); }
std::vector<ContentError> Resources::AllErrors() { return ResourceCache::Instance().AllErrors(); }
void Resources::UnloadAll() { ResourceCache::Instance().Clear(); }

} // namespace engine
