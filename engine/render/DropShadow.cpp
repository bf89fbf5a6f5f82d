/*
 * Finds the ground below a shadow and how strong the shadow is at a given height, and lists the
 * enabled shadows. FindGround asks the installed probe if there is one, else it searches the
 * renderers' boxes. The probe is shared by all shadows and is cleared by an engine reset.
 */
#include "engine/render/DropShadow.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<DropShadow*>& Registry() {
    static std::vector<DropShadow*> all;
    return all;
}

DropShadow::GroundProbe& Probe() {
    static DropShadow::GroundProbe probe;
    return probe;
}

const bool resetRegistered = (AddResetHook([] { Probe() = nullptr; }), true);

// The highest renderer box top under the point, ignoring the shadow's own object tree.
bool ProbeRendererBounds(const Transform& self, const Vector3& origin, float maxDistance, Vector3& hit) {
    const Transform* root = &self;
    bool found = false;
    // Starts at the lowest height in reach, so one test rejects tops that are too deep or below
    // the best so far. From y = 3 with a reach of 5 it starts at -2.
    float best = origin.y - maxDistance;
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (r->transform().IsChildOf(*root) || &r->transform() == root) continue;
        if (r->sharedMaterial() && r->sharedMaterial()->IsTransparent()) continue;
        const Bounds b = r->WorldBounds();
        if (origin.x < b.min.x || origin.x > b.max.x || origin.z < b.min.z || origin.z > b.max.z) continue;
        if (b.max.y > origin.y || b.max.y < best) continue;
        best = b.max.y;
        found = true;
    }
    if (found) hit = {origin.x, best, origin.z};
    return found;
}

} // namespace

bool DropShadow::FindGround(Vector3& hit) const {
    (void)resetRegistered;
    const Vector3 origin = transform().Position() + Vector3(0, probeHeight, 0);
    // The reach grows by as much as the origin was raised, so the search still ends maxDistance
    // below the object.
    const float reach = maxDistance + probeHeight;
    if (Probe()) return Probe()(origin, reach, hit);
    return ProbeRendererBounds(transform(), origin, reach, hit);
}

float DropShadow::StrengthAt(float height) const {
    if (maxDistance <= 0) return 0;
    const float t = math::Clamp01(height / maxDistance);
    // The fade is squared: at half of maxDistance a quarter of the strength is left.
    return strength * (1.0f - t) * (1.0f - t);
}

void DropShadow::SetGroundProbe(GroundProbe probe) { Probe() = std::move(probe); }

const std::vector<DropShadow*>& DropShadow::All() { return Registry(); }

void DropShadow::OnEnable() { Registry().push_back(this); }

void DropShadow::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
