/*
 * Assembles a drawable object from shared parts: the mesh is fetched first, because an empty name
 * falls back to the mesh's own, and is then handed over with the default material.
 */
#include "engine/render/CreatePrimitive.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Material> DefaultMaterial() {
    // Built on the first call; this static reference keeps it alive when callers drop theirs.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Standard", "Default-Material");
        m->SetColor("_BaseColor", Color::White());
        return m;
    }();
    return material;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    std::shared_ptr<Mesh> mesh = Mesh::Primitive(type);
    GameObject* object = GameObject::Create(name.empty() ? mesh->Name() : std::move(name), parent);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return object;
}

} // namespace engine
