// Sprites by resource path: "Textures/UI/StarOn" is <content>/Textures/UI/StarOn.png. The whole picture is the sprite, its native size the picture's size in pixels.
// Each path is read once and the same sprite is handed out until the engine resets.
#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SpriteResources {
public:
    // None, with one log line naming the file and the reason, when the sprite cannot be loaded.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // The same without logging: none, with the reason in `error`.
    static std::shared_ptr<Sprite> TryLoadSprite(std::string_view path, std::string& error);
};

} // namespace engine
