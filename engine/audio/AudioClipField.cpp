/*
 * Resolves a clip field through the shared clip cache; null and an empty string leave it empty
 * without an error.
 */
#include "engine/audio/AudioClipField.h"

#include "engine/audio/AudioResources.h"

namespace engine {

void ContentReader<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& out, ContentNode v, LoadContext& c) {
    // Cleared first, so each early return leaves no stale clip.
    out = nullptr;
    if (v.IsNull()) return;
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a sound's resource path", v);
    const std::string path = v.AsString();
    if (path.empty()) return;
    std::string error;
    out = AudioResources::TryLoadClip(path, error);
    if (!out) c.Error("sound '" + path + "': " + error);
}

} // namespace engine
