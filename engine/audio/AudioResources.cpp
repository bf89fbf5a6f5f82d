#include "engine/audio/AudioResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static auto* cache = [] {
        auto* created = new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>();
        AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *cache;
}

} // namespace

std::shared_ptr<AudioClip> AudioResources::LoadClip(std::string_view path) {
    std::string error;
    std::shared_ptr<AudioClip> clip = TryLoadClip(path, error);
    if (!clip) Log::Error("[Audio] " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioResources::TryLoadClip(std::string_view path, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = Resources::LocateFile(Resources::ContentFolder(), path, {".ogg", ".wav"}, error);
    if (!error.empty()) return nullptr;
    // With neither file, the loader names the missing Ogg Vorbis file, the game's own format.
    if (file.empty()) file = Resources::ContentFolder() + "/" + std::string(path) + ".ogg";
    AudioClip::LoadResult loaded = AudioClip::Load(file);
    if (!loaded.clip) {
        error = loaded.error;
        return nullptr;
    }
    cache.emplace(std::string(path), loaded.clip);
    return loaded.clip;
}

} // namespace engine
