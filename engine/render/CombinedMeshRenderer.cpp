/*
 * Merges the meshes of child parts into one mesh that the object's own renderer draws. The late
 * update gathers the parts once after enabling, switching their renderers off, and from then on
 * rewrites the merged vertices each frame from the parts' current transforms. Disabling switches
 * the same renderers on again and empties the mesh, so the list of parts is also the record of
 * what must be restored.
 */
#include "engine/render/CombinedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <string_view>

namespace engine {
namespace {

// The size test asks for something before the suffix: "Arm.Mesh" is a part, a bare ".Mesh" is not.
bool IsPart(const GameObject& object) {
    const std::string_view name = object.Name();
    return name.size() > 5 && name.substr(name.size() - 5) == ".Mesh";
}

// A part's material draws like the whole's, but for its colour.
bool DrawsLike(const Material& part, const Material& whole) {
    static const int rim = Material::PropertyToID("_Rim"), mainTex = Material::PropertyToID("_MainTex"),
                     detailTex = Material::PropertyToID("_DetailTex");
    // A material without a rim value counts as 0, so it matches a whole whose rim is 0 or unset.
    return part.Shader() == whole.Shader() && !part.IsTransparent() && !part.GetTexture(mainTex) && !part.GetTexture(detailTex) &&
           part.GetFloat(rim, 0.0f) == whole.GetFloat(rim, 0.0f);
}

} // namespace

bool CombinedMeshRenderer::Combines(const MeshRenderer& part) const {
    const auto* own = GetComponent<MeshRenderer>();
    if (!own || &part == own || !own->sharedMaterial() || !part.transform().IsChildOf(transform())) return false;
    if (!IsPart(part.gameObject()) || !part.SharedMesh()) return false;
    const std::shared_ptr<Material>& material = part.sharedMaterial();
    return material && DrawsLike(*material, *own->sharedMaterial());
}

void CombinedMeshRenderer::Gather() {
    // Set before the checks below, so an object lacking a renderer, filter or material is not
    // searched again until it has been disabled.
    gathered = true;
    parts.clear();
    auto* own = GetComponent<MeshRenderer>();
    auto* filter = GetComponent<MeshFilter>();
    if (!own || !filter || !own->sharedMaterial()) return;
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        // A renderer that is already off is not taken, so disabling this component later does not
        // switch it on.
        if (!renderer->Enabled() || !Combines(*renderer)) continue;
        const std::shared_ptr<Material>& material = renderer->sharedMaterial();
        // The colour is copied here; a later change to the part's material colour shows only after
        // the next gathering.
        parts.push_back({renderer, material->MainColor()});
        renderer->SetEnabled(false);
    }
    if (!combined) combined = std::make_shared<Mesh>(MeshData{}, gameObject().Name() + " (Combined)");
    filter->SetSharedMesh(combined);
}

void CombinedMeshRenderer::Rebuild() {
    // Sized once for every part on show, then written in place: the storage is kept from frame to
    // frame, and the box is made from the parts' own boxes rather than from every vertex.
    size_t vertexCount = 0, indexCount = 0;
    // This loop must skip exactly the parts that the writing loop skips, or the writes below would
    // overrun the arrays or leave old vertices at their end.
    for (const Part& part : parts) {
        MeshRenderer* renderer = part.renderer.Get();
        if (!renderer || !renderer->gameObject().ActiveInHierarchy() || !renderer->SharedMesh()) continue;
        vertexCount += renderer->SharedMesh()->Data().vertices.size();
        indexCount += renderer->SharedMesh()->Data().indices.size();
    }
    MeshData& out = combined->EditData();
    out.vertices.resize(vertexCount);
    out.normals.resize(vertexCount);
    out.uv.resize(vertexCount);
    out.colors.resize(vertexCount);
    out.indices.resize(indexCount);
    // Vertices are stored in this object's space, because its own transform is applied again when
    // the mesh is drawn.
    const Matrix4 toLocal = glm::inverse(transform().LocalToWorldMatrix());
    Bounds bounds;
    bool first = true;
    size_t v = 0, x = 0;
    for (const Part& part : parts) {
        MeshRenderer* renderer = part.renderer.Get();
        if (!renderer || !renderer->gameObject().ActiveInHierarchy()) continue;
        const std::shared_ptr<Mesh>& mesh = renderer->SharedMesh();
        if (!mesh) continue;
        const MeshData& d = mesh->Data();
        const Matrix4 m = toLocal * renderer->transform().LocalToWorldMatrix();
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        const Bounds box = mesh->LocalBounds().Transformed(m);
        // The first box replaces the default one, which would otherwise stretch the bounds to the
        // origin.
        if (first) bounds = box;
        bounds.Encapsulate(box);
        first = false;
        // Indices count from the part's own first vertex, so they are shifted: after a part of 24
        // vertices, index 3 of the next becomes 27.
        const uint32_t base = static_cast<uint32_t>(v);
        const bool hasNormals = d.normals.size() == d.vertices.size(), hasUv = d.uv.size() == d.vertices.size(),
                   hasColors = d.colors.size() == d.vertices.size();
        for (size_t i = 0; i < d.vertices.size(); ++i, ++v) {
            out.vertices[v] = Vector3(m * Vector4(d.vertices[i], 1.0f));
            const Vector3 n = hasNormals ? normals * d.normals[i] : Vector3(0, 1, 0);
            const float length2 = glm::dot(n, n);
            // A normal squashed to almost nothing by the transform points up instead of being
            // divided by zero.
            out.normals[v] = length2 > 1e-24f ? n * (1.0f / std::sqrt(length2)) : Vector3(0, 1, 0);
            out.uv[v] = hasUv ? d.uv[i] : Vector2(0);
            const Color& c = part.color;
            out.colors[v] = hasColors ? Color{c.r * d.colors[i].r, c.g * d.colors[i].g, c.b * d.colors[i].b, c.a * d.colors[i].a} : c;
        }
        for (uint32_t index : d.indices) out.indices[x++] = base + index;
    }
    combined->DataChanged(bounds);
}

void CombinedMeshRenderer::LateUpdate() {
    // Without a renderer nothing is drawn: the parts stay as they are, and nothing is merged.
    if (!Renderer::Current()) return;
    if (!gathered) Gather();
    if (!parts.empty()) Rebuild();
}

void CombinedMeshRenderer::OnDisable() {
    // Also reached through OnDestroy, perhaps after a disable; a second run finds no parts and
    // only clears the mesh again.
    for (const Part& part : parts)
        if (MeshRenderer* renderer = part.renderer.Get()) renderer->SetEnabled(true);
    parts.clear();
    gathered = false;
    if (combined) {
        // The filter still holds this mesh, so it is emptied to keep the whole from being drawn on
        // top of the restored parts.
        MeshData& data = combined->EditData();
        data.vertices.clear();
        data.normals.clear();
        data.uv.clear();
        data.colors.clear();
        data.indices.clear();
        combined->DataChanged();
    }
}

} // namespace engine
