/*
 * Finds a picture by its resource path, loads it as a clamped texture and wraps it in a sprite
 * shared through one map. Only successes enter the map, so a path that failed is looked up on disk
 * again at the next call.
 */
#include "engine/ui/SpriteResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

#include <filesystem>
#include <map>

namespace engine {
namespace {

// The transparent comparator lets a lookup use a string_view without building a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static auto* cache = [] {
        auto* created = new std::map<std::string, std::shared_ptr<Sprite>, std::less<>>();
        // The reset empties the map but does not delete it, so the reference from Cache stays
        // valid. Sprites still held elsewhere live on through their shared pointers.
        AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *cache;
}

} // namespace

std::shared_ptr<Sprite> SpriteResources::LoadSprite(std::string_view path) {
    std::string error;
    std::shared_ptr<Sprite> sprite = TryLoadSprite(path, error);
    if (!sprite) Log::Error("[Sprites] " + error);
    return sprite;
}

std::shared_ptr<Sprite> SpriteResources::TryLoadSprite(std::string_view path, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = Resources::LocateFile(Resources::ContentFolder(), path, {".png"}, error);
    // Failure is judged by the text in error, so callers should pass in an empty string.
    if (!error.empty()) return nullptr;
    if (file.empty()) {
        error = "missing picture '" + std::string(path) + "' (no .png file)";
        return nullptr;
    }
    ImageFile::LoadResult loaded = ImageFile::Load(file);
    if (!loaded.texture) {
        error = loaded.error;
        return nullptr;
    }
    // A sprite's edges must not pick up texels from the opposite side when filtered.
    loaded.texture->SetWrap(WrapMode::Clamp);
    loaded.texture->SetName(std::string(path));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(path).filename().string();
    sprite->texture = loaded.texture;
    sprite->size = {static_cast<float>(loaded.texture->Width()), static_cast<float>(loaded.texture->Height())};
    cache.emplace(std::string(path), sprite);
    return sprite;
}

} // namespace engine
