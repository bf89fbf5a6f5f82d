#include "engine/render/CombinedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace engine {
namespace {

bool IsPart(const GameObject& object) {
    const std::string_view name = object.Name();
    return name.size() > 5 && name.substr(name.size() - 5) == ".Mesh";
}

// A part's material draws like the whole's, but for its colour.
bool DrawsLike(const Material& part, const Material& whole) {
    static const int rim = Material::PropertyToID("_Rim"), mainTex = Material::PropertyToID("_MainTex"),
                     detailTex = Material::PropertyToID("_DetailTex");
    return part.Shader() == whole.Shader() && !part.IsTransparent() && !part.GetTexture(mainTex) && !part.GetTexture(detailTex) &&
           part.GetFloat(rim, 0.0f) == whole.GetFloat(rim, 0.0f);
}

} // namespace

void CombinedMeshRenderer::Gather() {
    gathered = true;
    parts.clear();
    auto* own = GetComponent<MeshRenderer>();
    auto* filter = GetComponent<MeshFilter>();
    if (!own || !filter || !own->sharedMaterial()) return;
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        if (renderer == own || !renderer->Enabled() || !IsPart(renderer->gameObject()) || !renderer->SharedMesh()) continue;
        const std::shared_ptr<Material>& material = renderer->sharedMaterial();
        if (!material || !DrawsLike(*material, *own->sharedMaterial())) continue;
        parts.push_back({renderer, material->MainColor()});
        renderer->SetEnabled(false);
    }
    if (!combined) combined = std::make_shared<Mesh>(MeshData{}, gameObject().Name() + " (Combined)");
    filter->SetSharedMesh(combined);
}

void CombinedMeshRenderer::Rebuild() {
    MeshData& out = combined->EditData();
    out.vertices.clear();
    out.normals.clear();
    out.uv.clear();
    out.colors.clear();
    out.indices.clear();
    const Matrix4 toLocal = glm::inverse(transform().LocalToWorldMatrix());
    for (const Part& part : parts) {
        MeshRenderer* renderer = part.renderer.Get();
        if (!renderer || !renderer->gameObject().ActiveInHierarchy()) continue;
        const std::shared_ptr<Mesh> mesh = renderer->SharedMesh();
        if (!mesh) continue;
        const MeshData& d = mesh->Data();
        const Matrix4 m = toLocal * renderer->transform().LocalToWorldMatrix();
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (size_t i = 0; i < d.vertices.size(); ++i) {
            out.vertices.push_back(Vector3(m * Vector4(d.vertices[i], 1.0f)));
            const Vector3 n = i < d.normals.size() ? normals * d.normals[i] : Vector3(0, 1, 0);
            const float length = glm::length(n);
            out.normals.push_back(length > 1e-12f ? n / length : Vector3(0, 1, 0));
            out.uv.push_back(i < d.uv.size() ? d.uv[i] : Vector2(0));
            Color c = part.color;
            if (i < d.colors.size()) c = {c.r * d.colors[i].r, c.g * d.colors[i].g, c.b * d.colors[i].b, c.a * d.colors[i].a};
            out.colors.push_back(c);
        }
        for (uint32_t index : d.indices) out.indices.push_back(base + index);
    }
    combined->DataChanged();
}

void CombinedMeshRenderer::LateUpdate() {
    // Without a renderer nothing is drawn: the parts stay as they are, and nothing is merged.
    if (!Renderer::Current()) return;
    if (!gathered) Gather();
    if (!parts.empty()) Rebuild();
}

void CombinedMeshRenderer::OnDisable() {
    for (const Part& part : parts)
        if (MeshRenderer* renderer = part.renderer.Get()) renderer->SetEnabled(true);
    parts.clear();
    gathered = false;
    if (combined) {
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
