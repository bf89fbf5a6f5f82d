// What the UI draws this frame, as textured, coloured quads in screen pixels, grouped into
// batches that share a texture and a clip rect, in drawing order (root canvases by sort order,
// then each canvas's graphics from back to front). Built on the CPU, so headless runs can check it.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UIRect.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;

struct UIVertex {
    Vector2 position;
    // v = 0 is the top row of the texture.
    Vector2 uv;
    Color color;
};

struct UIDrawBatch {
    // None draws plain colour.
    std::shared_ptr<Texture> texture;
    std::optional<UIRect> clip;
    // Four corners per quad: bottom-left, bottom-right, top-right, top-left.
    std::vector<UIVertex> quads;
};

class UIDrawList {
public:
    static void Build(std::vector<UIDrawBatch>& out);
};

} // namespace engine
