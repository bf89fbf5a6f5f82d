// Sound clips by resource path: "Sounds/jump" is <content>/Sounds/jump.ogg (or .wav). Each path is
// loaded once and the same clip is handed out until the engine resets, so a clip's identity (its
// instance id) is stable across look-ups. A sound wanted soon (a world's music) can be decoded on
// a worker thread first, so that no frame spends milliseconds decoding it.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioResources {
public:
    // None, with one log line naming the file and the reason, when the sound cannot be loaded.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
    // The same without logging: none, with the reason in `error`.
    static std::shared_ptr<AudioClip> TryLoadClip(std::string_view path, std::string& error);
    // Whether `LoadClip(path)` would return at once: the clip is loaded, or its file has been
    // decoded (or failed to). When not, its decoding starts on a worker thread; ask again on a
    // later frame. The browser build has no threads: there a sound is always ready, decoded
    // when loaded.
    static bool ClipReady(std::string_view path);
};

} // namespace engine
