#include "engine/ui/UIDrawList.h"

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
namespace {

UIDrawBatch& BatchFor(std::vector<UIDrawBatch>& out, const std::shared_ptr<Texture>& texture,
                      const std::optional<UIRect>& clip) {
    if (!out.empty() && out.back().texture == texture && out.back().clip == clip) return out.back();
    out.push_back({texture, clip, {}});
    return out.back();
}

void AddImage(const Image& image, Color color, UIDrawBatch& batch) {
    std::vector<Image::Vertex> tris;
    image.BuildTriangles(tris);
    auto v = [&](const Image::Vertex& p) { return UIVertex{p.position, p.uv, color}; };
    // A rectangle comes as two triangles (a, b, c, a, c, d): one quad. Sweeps stay triangles.
    if (tris.size() == 6 && tris[3].position == tris[0].position && tris[4].position == tris[2].position) {
        batch.quads.insert(batch.quads.end(), {v(tris[0]), v(tris[1]), v(tris[2]), v(tris[5])});
        return;
    }
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        batch.quads.insert(batch.quads.end(), {v(tris[i]), v(tris[i + 1]), v(tris[i + 2]), v(tris[i + 2])});
}

// Breaks lines at spaces so that none is wider than `width` (in the font's baked pixels).
std::string Wrap(const Font& font, const std::string& text, float width) {
    std::string out, line;
    Vector2 size;
    auto fits = [&](const std::string& candidate) {
        font.Layout(candidate, TextAlignment::Left, size);
        return size.x <= width;
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        line.clear();
        size_t pos = 0;
        while (pos <= paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && !fits(candidate)) {
                out += line + "\n";
                line = word;
            } else {
                line = candidate;
            }
            if (space == std::string::npos) break;
            pos = space + 1;
        }
        out += line;
        if (end == std::string::npos) break;
        out += "\n";
        start = end + 1;
    }
    return out;
}

void AddText(const Text& text, Color color, std::vector<UIDrawBatch>& out,
             const std::optional<UIRect>& clip) {
    if (text.text().empty() || text.fontSize <= 0) return;
    std::shared_ptr<Font> font = Font::Default();
    if (!font || font->PixelHeight() <= 0) return;
    const RectTransform& rect = text.rectTransform();
    const UIRect r = rect.ScreenRect();
    const float scale = text.fontSize * rect.ScreenScale().y / font->PixelHeight();
    if (scale <= 0) return;
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;
    const TextAlignment align = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center
                                                                                : TextAlignment::Right;
    std::string content = text.horizontalOverflow == HorizontalWrapMode::Wrap
                              ? Wrap(*font, text.text(), r.size.x / scale)
                              : text.text();
    Vector2 size;
    std::vector<GlyphQuad> glyphs = font->Layout(content, align, size);
    const float blockW = size.x * scale, blockH = size.y * scale;
    const float left = r.min.x + (r.size.x - blockW) * (column * 0.5f);
    const float top = r.Max().y - (r.size.y - blockH) * (row * 0.5f);
    std::optional<UIRect> textClip = clip;
    if (text.verticalOverflow == VerticalWrapMode::Truncate) textClip = clip ? clip->Intersect(r) : r;
    UIDrawBatch& batch = BatchFor(out, font->Atlas(), textClip);
    for (const GlyphQuad& g : glyphs) {
        float x0 = left + g.x0 * scale, x1 = left + g.x1 * scale;
        float y0 = top - g.y0 * scale, y1 = top - g.y1 * scale;
        batch.quads.insert(batch.quads.end(), {UIVertex{{x0, y1}, {g.u0, g.v1}, color},
                                               UIVertex{{x1, y1}, {g.u1, g.v1}, color},
                                               UIVertex{{x1, y0}, {g.u1, g.v0}, color},
                                               UIVertex{{x0, y0}, {g.u0, g.v0}, color}});
    }
}

} // namespace

void UIDrawList::Build(std::vector<UIDrawBatch>& out) {
    out.clear();
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (Graphic* g : graphics) {
            Color color = g->DrawColor();
            if (color.a <= 0) continue;
            std::optional<UIRect> clip = g->ClipRect();
            if (clip && (clip->size.x <= 0 || clip->size.y <= 0)) continue;
            if (auto* image = dynamic_cast<Image*>(g)) {
                std::shared_ptr<Texture> texture = image->sprite ? image->sprite->texture : nullptr;
                AddImage(*image, color, BatchFor(out, texture, clip));
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                AddText(*text, color, out, clip);
            }
        }
    }
    std::erase_if(out, [](const UIDrawBatch& b) { return b.quads.empty(); });
}

} // namespace engine
