// Where a piece of 3D text lands on the screen: for each of its lines, the box its letters
// cover, in pixels from the bottom-left corner, laid out and placed as the renderer draws it
// (billboards face the camera).
#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/text/FontSet.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace testsupport {

// Lays the text out, carries the four corners of each visible glyph through the text's local space
// and the world to the screen, and grows one box per line around them. The result is empty without
// default fonts or without text. A line with nothing visible gets no box, so an index here can be
// lower than the line's own number.
inline std::vector<engine::UIRect> TextLinesOnScreen(const engine::TextMesh& text, const engine::Camera& camera) {
    const std::shared_ptr<const engine::FontSet> fonts = engine::FontSet::Default();
    if (!fonts || text.Text().empty()) return {};
    const engine::TextLayout& layout = text.LaidOut(*fonts);
    std::vector<engine::GlyphQuad> glyphs;
    layout.Quads(*fonts, 1.0f, glyphs);
    const engine::Vector2 size = layout.Size();
    // At least one line, so the division holds for an empty layout.
    const float lineHeight = size.y / std::max<float>(1, static_cast<float>(layout.LineCount()));
    const int a = static_cast<int>(text.Anchor());
    // The anchor counts through a 3 by 3 grid, column then row: 4 gives half the width and half
    // the height, the centre.
    const float ox = size.x * static_cast<float>(a % 3) * 0.5f, oy = size.y * static_cast<float>(a / 3) * 0.5f;
    const float k = text.CharacterSize() / lineHeight;
    const engine::Transform& t = text.transform();
    const engine::Transform& view = camera.transform();
    const engine::Vector3 scale = t.LossyScale();
    const float far = std::numeric_limits<float>::max();
    std::vector<engine::Vector2> lo, hi;
    for (const engine::GlyphQuad& g : glyphs) {
        if (g.x1 <= g.x0) continue; // a space
        const size_t line = static_cast<size_t>(std::max(0.0f, std::floor((g.y0 + g.y1) * 0.5f / lineHeight)));
        if (line >= lo.size()) {
            lo.resize(line + 1, engine::Vector2{far, far});
            hi.resize(line + 1, engine::Vector2{-far, -far});
        }
        for (float px : {g.x0, g.x1})
            for (float py : {g.y0, g.y1}) {
                // Layout y grows downwards and world y upwards, hence the minus.
                const engine::Vector2 l{(px - ox) * k, -(py - oy) * k};
                const engine::Vector3 world = text.Billboard()
                                                  ? t.Position() + view.Right() * (l.x * scale.x) + view.Up() * (l.y * scale.y)
                                                  : t.TransformPoint({l.x, l.y, 0});
                const engine::Vector3 p = camera.WorldToScreenPoint(world);
                lo[line] = glm::min(lo[line], engine::Vector2{p.x, p.y});
                hi[line] = glm::max(hi[line], engine::Vector2{p.x, p.y});
            }
    }
    std::vector<engine::UIRect> lines;
    // An untouched line still has its low corner above its high one.
    for (size_t i = 0; i < lo.size(); ++i)
        if (lo[i].x <= hi[i].x) lines.push_back({lo[i], hi[i] - lo[i]});
    return lines;
}

} // namespace testsupport
