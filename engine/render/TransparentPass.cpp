/*
 * Draws the blended part of a frame: first the see-through meshes the batcher has sorted, then
 * particles, sprites and world texts as textured quads. `GatherQuads` writes all quads into the
 * context's shared buffer and notes each object's stretch of it as a group with one texture, then
 * sorts the groups. `DrawQuads` copies the vertices into that order, uploads them and draws them.
 * Meshes and quads are not sorted against each other, and neither writes depth.
 */
#include "engine/render/TransparentPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/LitShading.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/TextMesh.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

using namespace gl;

void TransparentPass::Draw(const FrameView& view) {
    if (!view.camera) return;
    DrawMeshes(view);
    GatherQuads(*view.camera);
    DrawQuads(view);
}

void TransparentPass::DrawMeshes(const FrameView& view) {
    // The batcher's `Gather` must have run for this frame, since its list is used here in the
    // order it left, farthest first.
    if (batcher.Transparent().empty()) return;
    const Frustum frustum(view.viewProj);
    lit.Begin(view);
    Enable(DEPTH_TEST);
    DepthFunc(LESS);
    Enable(CULL_FACE);
    CullFace(BACK);
    FrontFace(CW);
    Enable(BLEND);
    BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
    // Surfaces are still tested against the depth buffer but do not write to it, so one
    // see-through surface cannot hide another drawn after it.
    DepthMask(FALSE_);
    for (const StaticBatcher::DrawItem& item : batcher.Transparent()) {
        if (!frustum.Visible(item.renderer->WorldBounds())) continue;
        lit.SetMaterial(*item.material);
        lit.DrawRenderer(item);
    }
    // Depth clears obey this mask too, so leaving it off would keep the next clear from working.
    DepthMask(TRUE_);
    Disable(BLEND);
    BindVertexArray(0);
}

// Groups count in quads of four vertices: one opened at 40 vertices has `first` 10, and closed at
// 48 it has `count` 2. They cannot be nested, as `EndGroup` closes the last one opened.
void TransparentPass::BeginGroup(Texture* texture, float distance, int order) {
    groups.push_back({texture, distance, order, context.quads.Vertices().size() / 4, 0});
}

void TransparentPass::EndGroup() {
    QuadGroup& g = groups.back();
    g.count = context.quads.Vertices().size() / 4 - g.first;
    // Dropping empty groups lets callers open one before knowing whether anything will go in.
    if (g.count == 0) groups.pop_back();
}

void TransparentPass::GatherQuads(const Camera& camera) {
    QuadBuffer& quads = context.quads;
    quads.Vertices().clear();
    groups.clear();
    const Transform& ct = camera.transform();
    const Vector3 camPos = ct.Position(), right = ct.Right(), up = ct.Up();
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (ps->Particles().empty()) continue;
        Texture* tex = ps->texture ? ps->texture.get() : context.dot.get();
        // Particles simulated in local space go through the object's matrix, with w = 1 so that
        // its translation applies; world-space ones are used as they are.
        const Matrix4* local = ps->settings.worldSpace ? nullptr : &ps->transform().LocalToWorldMatrix();
        // The whole system sorts as one group by its object's position; its particles keep their
        // list order among themselves.
        BeginGroup(tex, math::Distance(ps->transform().Position(), camPos), 0);
        for (const Particle& p : ps->Particles()) {
            const Vector3 pos = local ? Vector3(*local * Vector4(p.position, 1.0f)) : p.position;
            const float h = ps->SizeOf(p) * 0.5f;
            const Vector3 rx = right * h, uy = up * h;
            quads.AddQuad(pos - rx - uy, pos + rx - uy, pos + rx + uy, pos - rx + uy, {0, 0, 1, 1}, ps->ColorOf(p));
        }
        EndGroup();
    }
    for (SpriteRenderer* s : SpriteRenderer::All()) {
        const Transform& t = s->transform();
        const Vector2 half = s->Size() * 0.5f;
        // Flipping swaps the two ends of a texture axis and leaves the corners alone: `FlipX`
        // makes u run from 1 to 0.
        Vector4 uv{s->FlipX() ? 1.0f : 0.0f, s->FlipY() ? 1.0f : 0.0f, s->FlipX() ? 0.0f : 1.0f, s->FlipY() ? 0.0f : 1.0f};
        Texture* tex = s->Sprite() ? s->Sprite().get() : context.white.get();
        BeginGroup(tex, math::Distance(t.Position(), camPos), s->SortingOrder());
        Vector3 corners[4];
        const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        const Vector3 scale = t.LossyScale();
        // A billboard takes only position and scale from its object and lies along the camera's
        // right and up axes; otherwise the full transform applies.
        for (int i = 0; i < 4; ++i)
            corners[i] = s->Billboard() ? t.Position() + right * (local[i].x * scale.x) + up * (local[i].y * scale.y)
                                        : t.TransformPoint({local[i].x, local[i].y, 0});
        quads.AddQuad(corners[0], corners[1], corners[2], corners[3], uv, s->SpriteColor());
        EndGroup();
    }
    const std::shared_ptr<const FontSet> fonts = TextMesh::All().empty() ? nullptr : FontSet::Default();
    if (fonts) {
        for (TextMesh* text : TextMesh::All()) {
            if (text->Text().empty()) continue;
            const TextLayout& layout = text->LaidOut(*fonts);
            // Drawn from the atlas at the layout's own size: a sign is read from a few metres.
            layout.Quads(*fonts, 1.0f, glyphs);
            const Vector2 size = layout.Size();
            const int a = static_cast<int>(text->Anchor());
            // The anchor names run row by row, three to a row, so the remainder is the column and
            // the quotient the row: `LowerRight` is 8, giving 2 and 2, hence the full width and
            // height as offset.
            const float ox = size.x * static_cast<float>(a % 3) * 0.5f, oy = size.y * static_cast<float>(a / 3) * 0.5f;
            const float k = text->WorldPerLayoutUnit(layout);
            const Transform& t = text->transform();
            const Vector3 scale = t.LossyScale();
            auto place = [&](float px, float py) {
                // Moves the anchor point to the object's origin; y changes sign because layout y
                // grows downward and local y upward.
                const Vector2 l{(px - ox) * k, -(py - oy) * k};
                return text->Billboard() ? t.Position() + right * (l.x * scale.x) + up * (l.y * scale.y)
                                         : t.TransformPoint({l.x, l.y, 0});
            };
            uint32_t lastPage = 0;
            for (const GlyphQuad& g : glyphs) lastPage = std::max(lastPage, g.page);
            // A group has a single texture, so a text whose glyphs lie on several atlas pages
            // needs one group for each page it uses.
            for (uint32_t page = 0; page <= lastPage; ++page) {
                BeginGroup(GlyphAtlas::Instance().Page(page).get(), math::Distance(t.Position(), camPos), 1);
                for (const GlyphQuad& g : glyphs)
                    if (g.page == page)
                        quads.AddQuad(place(g.x0, g.y1), place(g.x1, g.y1), place(g.x1, g.y0), place(g.x0, g.y0),
                                      {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, text->TextColor());
                EndGroup();
            }
        }
    }
    // Farthest first, then by order; an insertion sort keeps equals in place as a stable sort
    // would, without the stable sort's buffer taken every frame (there are a few dozen groups).
    auto before = [](const QuadGroup& a, const QuadGroup& b) {
        // Distances within 0.0001 count as equal, so a text (order 1) at 5.00005 still draws over
        // a sprite of order 0 at 5.
        if (std::abs(a.distance - b.distance) > 1e-4f) return a.distance > b.distance;
        return a.order < b.order;
    };
    for (size_t i = 1; i < groups.size(); ++i) {
        // Taken as a copy, because shifting the groups up overwrites this slot.
        const QuadGroup g = groups[i];
        size_t j = i;
        for (; j > 0 && before(g, groups[j - 1]); --j) groups[j] = groups[j - 1];
        groups[j] = g;
    }
}

// As few calls as the sorted order allows: neighbours with the same texture share one call.
void TransparentPass::DrawQuads(const FrameView& view) {
    if (groups.empty()) return;
    const std::vector<QuadVertex>& gathered = context.quads.Vertices();
    ordered.clear();
    runs.clear();
    for (const QuadGroup& g : groups) {
        ordered.insert(ordered.end(), gathered.begin() + static_cast<std::ptrdiff_t>(g.first * 4),
                       gathered.begin() + static_cast<std::ptrdiff_t>((g.first + g.count) * 4));
        // Only neighbours may merge, or the sorted order would break: textures p, p, q, p with 2,
        // 3, 1 and 4 quads become runs of 5, 1 and 4.
        if (!runs.empty() && runs.back().first == g.texture) runs.back().second += g.count;
        else runs.emplace_back(g.texture, g.count);
    }
    context.quads.Upload(ordered);
    ShaderProgram& program = context.quadProgram;
    UseProgram(program.Id());
    UniformMatrix4fv(program["uViewProj"], 1, FALSE_, glm::value_ptr(view.viewProj));
    Uniform1i(program["uTex"], 0);
    Enable(BLEND);
    BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
    DepthMask(FALSE_);
    Disable(CULL_FACE);
    context.quads.Bind();
    size_t start = 0;
    for (auto& [texture, count] : runs) {
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_2D, context.gpu.TextureFor(context.Owner(texture)));
        // Each quad takes six indices, so runs of 5, 1 and 4 quads start at indices 0, 30 and 36.
        context.Draw(static_cast<GLsizei>(count * 6), start * 6);
        start += count;
    }
    BindVertexArray(0);
    DepthMask(TRUE_);
    Disable(BLEND);
}

} // namespace engine
