/*
 * Resolves a content string to a shared sprite. The output is cleared first, so null, an empty
 * path, a wrong kind or a failed load leaves no sprite; the last two are also reported.
 */
#include "engine/ui/SpriteField.h"

#include "engine/ui/SpriteResources.h"

namespace engine {

void ContentReader<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& out, ContentNode v, LoadContext& c) {
    out = nullptr;
    if (v.IsNull()) return;
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a sprite's resource path", v);
    const std::string path = v.AsString();
    if (path.empty()) return;
    std::string error;
    out = SpriteResources::TryLoadSprite(path, error);
    if (!out) c.Error("sprite '" + path + "': " + error);
}

} // namespace engine
