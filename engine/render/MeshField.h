// Lets content name a mesh: a field of type `std::shared_ptr<Mesh>` reads a built-in shape's name
// ("Box" or "Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Wedge") and shares that
// shape's one mesh, or a model's resource path ("Models/Coin", or one node of it, "Models/Coin#Rim";
// see ModelResources) and shares the model's mesh. Include this header where such a field is described.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

template <>
struct ContentReader<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>& out, ContentNode v, LoadContext& c);
};

} // namespace engine
