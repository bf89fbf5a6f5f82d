/*
 * Keeps a registry of enabled line renderers and breaks a renderer's point list into coloured
 * segments for a LineBatch. OnEnable and OnDisable keep the registry up to date through
 * registrySlot, and All exposes the list the line pass walks.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineBatch.h"

namespace engine {
namespace {
ComponentRegistry<LineRenderer>& Registry() {
    static ComponentRegistry<LineRenderer> all;
    return all;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

const std::vector<LineRenderer*>& LineRenderer::All() { return Registry().Items(); }
void LineRenderer::OnEnable() { Registry().Add(this, registrySlot); }
void LineRenderer::OnDisable() { Registry().Remove(registrySlot); }

int LineRenderer::GetPositions(std::vector<Vector3>& out) const {
    out = positions;
    return positionCount();
}

void LineRenderer::AppendTo(LineBatch& batch) const {
    const size_t count = positions.size();
    if (count < 2) return;
    const size_t segments = loop ? count : count - 1;
    // The modulo closes a loop: with four points, the last segment runs from point 3 to index 4,
    // which wraps to point 0.
    auto point = [&](size_t i) { return useWorldSpace ? positions[i % count] : transform().TransformPoint(positions[i % count]); };
    Vector3 from = point(0);
    for (size_t i = 0; i < segments; ++i) {
        Vector3 to = point(i + 1);
        // Both ends of a segment share one colour: four segments get t = 0, 0.25, 0.5 and 0.75.
        float t = static_cast<float>(i) / static_cast<float>(segments);
        batch.Add(from, to, Mix(startColor, endColor, t));
        from = to;
    }
}

} // namespace engine
