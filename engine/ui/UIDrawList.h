// What the UI draws this frame, as textured, coloured quads in screen pixels, grouped into
// batches that share a texture and a clip rect, in drawing order (root canvases by sort order,
// then each canvas's graphics from back to front). Built on the CPU, so headless runs can check it.
// A graphic joins an earlier batch of its canvas when nothing drawn in between overlaps it, so a
// screen of buttons and labels costs a few draw calls while the picture stays the same.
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
    // What to bind. Text and plain colour use a glyph atlas page (plain colour through its white
    // block); none draws plain colour, when there are no fonts.
    std::shared_ptr<Texture> texture;
    std::optional<UIRect> clip;
    // Four corners per quad: bottom-left, bottom-right, top-right, top-left.
    std::vector<UIVertex> quads;
};

class UIDrawList {
public:
    // Replaces `out`, reusing its batches' storage: at steady state a build does not allocate.
    static void Build(std::vector<UIDrawBatch>& out);
};

} // namespace engine
