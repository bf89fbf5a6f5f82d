// A new object showing a built-in shape: a MeshFilter with the shape's shared mesh and a
// MeshRenderer with the shared default material (white "Standard"). Colliders are added by the
// caller, so drawing does not depend on physics.
#pragma once

#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Material;
class Transform;

GameObject* CreatePrimitive(PrimitiveType type, std::string name = "", Transform* parent = nullptr);

// The material renderers draw with when they have none; shared, do not edit.
std::shared_ptr<Material> DefaultMaterial();

} // namespace engine
