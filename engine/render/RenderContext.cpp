/*
 * Holds what the passes have in common and counts their draw calls. Initialise must succeed before
 * a pass draws quads, since it compiles the quad program and makes the white, dot and sky
 * textures. Draw and DrawInstanced add to the same stats that the renderer zeroes at the start of
 * a frame, while Owner turns a raw texture pointer back into a shared one.
 */
#include "engine/render/RenderContext.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyCubemap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

using namespace gl;

bool RenderContext::Initialise(std::string& error) {
    if (!quadProgram.Compile(gles, shaders::SpriteVertex, shaders::SpriteFragment, error)) return false;
    white = Texture::Solid(Color::White(), "White");
    std::vector<uint8_t> pixels(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
            // Falls from 1 at the centre to 0 at radius 1, and the clamp keeps the corners at 0.
            // The curve below eases both ends: 0.5 stays 0.5, but 0.25 becomes about 0.16.
            const float a = math::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &pixels[static_cast<size_t>((y * 32 + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = ColorByte(a * a * (3 - 2 * a));
        }
    dot = Texture::Create2D(32, 32, std::move(pixels), "Particle");
    defaultSky = SkyCubemap::Create(SkyColors{}, 16, "Default Sky");
    return true;
}

void RenderContext::Release() {
    gpu.Release();
    quads.Release();
    quadProgram.Release();
}

void RenderContext::Draw(GLsizei indexCount, size_t firstIndex) {
    // The offset is in bytes, so index 6 becomes 24.
    DrawElements(TRIANGLES, indexCount, UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
}

void RenderContext::DrawInstanced(GLsizei indexCount, GLsizei instances) {
    DrawElementsInstanced(TRIANGLES, indexCount, UNSIGNED_INT, nullptr, instances);
    ++stats.drawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    stats.triangles += indexCount / 3 * instances;
}

std::shared_ptr<Texture> RenderContext::Owner(Texture* t) const {
    if (t == white.get()) return white;
    if (t == dot.get()) return dot;
    for (ParticleSystem* ps : ParticleSystem::All())
        if (ps->texture.get() == t) return ps->texture;
    for (SpriteRenderer* s : SpriteRenderer::All())
        if (s->Sprite().get() == t) return s->Sprite();
    // Glyph pages are tried last, after the linear searches through particle systems and sprites.
    if (std::shared_ptr<Texture> page = GlyphAtlas::Instance().FindPage(t)) return page;
    return white;
}

} // namespace engine
