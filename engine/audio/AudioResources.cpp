#include "engine/audio/AudioResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

#include <chrono>
#include <future>
#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static auto* cache = [] {
        auto* created = new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>();
        // The map is emptied on reset but not deleted, so the pointer held by this hook stays
        // valid.
        AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *cache;
}

// Sounds being decoded on a worker, by path; a reset waits for them and drops them.
std::map<std::string, std::future<AudioClip::Decoded>, std::less<>>& Decoding() {
    static auto* decoding = [] {
        auto* created = new std::map<std::string, std::future<AudioClip::Decoded>, std::less<>>();
        AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *decoding;
}

// The sound file of `path`: empty, with `error` set, when the path is bad; with neither file the
// loader names the missing Ogg Vorbis file, the game's own format.
std::string SoundFile(std::string_view path, std::string& error) {
    std::string file = Resources::LocateFile(Resources::ContentFolder(), path, {".ogg", ".wav"}, error);
    if (!error.empty()) return {};
    return file.empty() ? Resources::ContentFolder() + "/" + std::string(path) + ".ogg" : file;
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
    AudioClip::LoadResult loaded;
    if (auto decoding = Decoding().find(path); decoding != Decoding().end()) {
        loaded = AudioClip::FromDecoded(decoding->second.get());
        Decoding().erase(decoding);
    } else {
        const std::string file = SoundFile(path, error);
        if (!error.empty()) return nullptr;
        loaded = AudioClip::Load(file);
    }
    if (!loaded.clip) {
        error = loaded.error;
        return nullptr;
    }
    cache.emplace(std::string(path), loaded.clip);
    return loaded.clip;
}

bool AudioResources::ClipReady(std::string_view path) {
#ifdef __EMSCRIPTEN__
    (void)path;
    return true;
#else
    if (Cache().contains(path)) return true;
    auto& decoding = Decoding();
    if (auto it = decoding.find(path); it != decoding.end())
        return it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    std::string error;
    const std::string file = SoundFile(path, error);
    if (!error.empty()) return true; // a bad path: the load says why at once
    decoding.emplace(std::string(path), std::async(std::launch::async, [file] { return AudioClip::Decode(file); }));
    return false;
#endif
}

} // namespace engine
