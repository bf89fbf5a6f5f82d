/*
 * Runs registered callbacks that paint in screen pixels, then draws the statistics box over them.
 * Draw wraps each callback in Begin and End, and the inside flag turns DrawQuads, SetClip and
 * ClearClip into no-ops at other times. Callbacks and the statistics box go through the same quad
 * program and the same quad buffer in the render context, so each upload is drawn before the next
 * one is made.
 */
#include "engine/render/ScreenSpacePass.h"

#include "engine/profile/Profiler.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdio>

namespace engine {

using namespace gl;

void ScreenSpacePass::Draw(const FrameView& view) {
    if (!entries.empty()) {
        // A pass removed by a callback still runs this frame, and one added by a callback first
        // runs on the next.
        running = entries;
        inside = true;
        for (const Entry& e : running) {
            Begin(view);
            e.pass(renderer);
            End();
        }
        inside = false;
    }
    if (overlay) DrawOverlay(view);
}

int ScreenSpacePass::Add(int order, Renderer::ScreenPass pass) {
    // Ids count up from 1 and are independent of the position in the list, so sorting does not
    // disturb them.
    entries.push_back({++nextId, order, std::move(pass)});
    // The stable sort keeps passes of equal order in the sequence they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return nextId;
}

void ScreenSpacePass::Remove(int id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void ScreenSpacePass::DrawQuads(const std::shared_ptr<Texture>& texture, const ScreenVertex* vertices, size_t count) {
    if (!inside || !vertices || count < 4) return;
    // Four vertices make a quad and leftovers are dropped: 10 vertices become 8, drawn as 2 quads
    // with 12 indices.
    count -= count % 4;
    converted.clear();
    for (size_t i = 0; i < count; ++i) {
        const ScreenVertex& v = vertices[i];
        converted.push_back({v.x, v.y, 0, v.u, v.v, ColorByte(v.color.r), ColorByte(v.color.g), ColorByte(v.color.b),
                             ColorByte(v.color.a)});
    }
    context.quads.Upload(converted);
    UseProgram(context.quadProgram.Id());
    context.quads.Bind();
    ActiveTexture(TEXTURE0);
    // The target is TEXTURE_2D, so a missing texture or one of another kind, such as a cubemap, is
    // replaced by the context's white one.
    BindTexture(TEXTURE_2D, context.gpu.TextureFor(texture && texture->Kind() == TextureKind::Texture2D ? texture : context.white));
    context.Draw(static_cast<GLsizei>(count / 4 * 6));
}

void ScreenSpacePass::SetClip(int x, int y, int width, int height) {
    if (!inside) return;
    Enable(SCISSOR_TEST);
    // OpenGL rejects a negative scissor size, so it is clamped to 0, which clips everything away.
    // The rectangle starts at the lower left, like the projection in Begin.
    Scissor(x, y, std::max(0, width), std::max(0, height));
}

void ScreenSpacePass::ClearClip() {
    if (inside) Disable(SCISSOR_TEST);
}

void ScreenSpacePass::Begin(const FrameView& view) {
    // Pixel (0, 0) is the lower left corner and y grows upward. With a width of 1920, x = 960
    // lands at 0 in clip space; quads lie at z = 0, inside the -1..1 range.
    const Matrix4 ortho = glm::orthoLH_NO(0.0f, static_cast<float>(view.width), 0.0f, static_cast<float>(view.height), -1.0f, 1.0f);
    ShaderProgram& program = context.quadProgram;
    UseProgram(program.Id());
    UniformMatrix4fv(program["uViewProj"], 1, FALSE_, glm::value_ptr(ortho));
    Uniform1i(program["uTex"], 0);
    Disable(DEPTH_TEST);
    Disable(CULL_FACE);
    Enable(BLEND);
    BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
}

void ScreenSpacePass::End() {
    // A clip that a callback left on ends here, so it cannot cut off the next pass.
    Disable(SCISSOR_TEST);
    Disable(BLEND);
    Enable(DEPTH_TEST);
    BindVertexArray(0);
}

void ScreenSpacePass::DrawOverlay(const FrameView& view) {
    const std::shared_ptr<const FontSet> fonts = FontSet::Default();
    if (!fonts) return;
    const RenderStats& stats = context.stats;
    char line[160];
    std::snprintf(line, sizeof line, "%.1f fps  %.2f ms\n%d draw calls  %d triangles\n%d batches (%d objects), %d single",
                  static_cast<double>(stats.fps), static_cast<double>(stats.frameMilliseconds), stats.drawCalls, stats.triangles,
                  stats.staticBatches, stats.batchedRenderers, stats.individualRenderers);
    std::string text = line;
    // The frame split by system, slowest first, two to a line.
    const std::vector<Profiler::SystemTime>& split = Profiler::Instance().Summary();
    for (size_t i = 0; i < split.size() && i < 12; ++i) {
        std::snprintf(line, sizeof line, "%s%s %.2f ms", i % 2 == 0 ? "\n" : "   ", split[i].name, split[i].milliseconds);
        text += line;
    }
    // Laid out in pixels of a 2400-pixel-tall screen, drawn scaled to this one.
    const float scale = std::max(0.35f, static_cast<float>(view.height) / 2400.0f);
    TextLayout layout;
    TextLayoutSettings settings;
    // On a screen 1080 pixels tall the scale is 0.45, so this size comes out at 21.6 pixels. The
    // 0.35 floor takes over below 840 pixels.
    settings.size = 48;
    layout.Build(*fonts, text, settings);
    std::vector<GlyphQuad> glyphs;
    layout.Quads(*fonts, scale, glyphs);
    const Vector2 size = layout.Size();
    const float margin = 12.0f * scale * 2.0f, pad = 10.0f * scale;
    const float top = static_cast<float>(view.height) - margin;
    QuadBuffer& quads = context.quads;
    quads.Vertices().clear();
    auto screen = [&](float px, float py) { return Vector3(margin + pad + px * scale, top - pad - py * scale, 0); };
    const float w = size.x * scale + pad * 2, h = size.y * scale + pad * 2;
    // The dark box goes in first, so it owns indices 0 to 5 and lies under the text.
    quads.AddQuad({margin, top - h, 0}, {margin + w, top - h, 0}, {margin + w, top, 0}, {margin, top, 0}, {0, 0, 1, 1},
                  {0, 0, 0, 0.55f});
    // Grouped by atlas page, one draw each.
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const GlyphQuad& a, const GlyphQuad& b) { return a.page < b.page; });
    // Layout y grows downward and screen y upward, so y1 becomes the lower edge and v is flipped
    // to match.
    for (const GlyphQuad& g : glyphs)
        quads.AddQuad(screen(g.x0, g.y1), screen(g.x1, g.y1), screen(g.x1, g.y0), screen(g.x0, g.y0),
                      {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, {1, 1, 0.85f, 1});
    quads.Upload(quads.Vertices());
    Begin(view);
    quads.Bind();
    ActiveTexture(TEXTURE0);
    // Not counted: the overlay reports the frame's own draws.
    BindTexture(TEXTURE_2D, context.gpu.TextureFor(context.white));
    DrawElements(TRIANGLES, 6, UNSIGNED_INT, nullptr);
    // Each run of glyphs on one page is one draw. Glyph 10 starts at index 6 + 60 = 66, a byte
    // offset of 264; this relies on glyphs keeping the order in which their quads were added.
    for (size_t first = 0; first < glyphs.size();) {
        size_t end = first;
        while (end < glyphs.size() && glyphs[end].page == glyphs[first].page) ++end;
        BindTexture(TEXTURE_2D, context.gpu.TextureFor(GlyphAtlas::Instance().Page(glyphs[first].page)));
        DrawElements(TRIANGLES, static_cast<GLsizei>((end - first) * 6), UNSIGNED_INT,
                     reinterpret_cast<const void*>((6 + first * 6) * sizeof(uint32_t)));
        first = end;
    }
    End();
}

} // namespace engine
