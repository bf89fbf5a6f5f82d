// A picture for the UI: a region of a texture with its native size in pixels.
#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // The region of the texture, in normalised coordinates (u0, v0, u1, v1; v = 0 is the top row).
    Vector4 uv{0, 0, 1, 1};
    // Native size in pixels, the size `SetNativeSize` gives an image.
    Vector2 size{0, 0};
};

} // namespace engine
