// Template objects that need nothing of the land being built around them: transforms, drawn
// shapes and markers, and the gates, checkpoint and goal a land's top or the hub places.
#pragma once

#include "tools/landgen/JsonWriter.h"

#include <string>

namespace landgen {

Json Transform(const V3& position, double yaw = 0, const V3* scale = nullptr);
// A mesh filter and renderer, the components of anything drawn.
Json Mesh(const std::string& mesh, const std::string& material);
// A drawn shape; `collider` adds a solid box of its size. A "Cube" or "Cylinder" is drawn as the
// rounded model that fills the same space.
Json Shape(const std::string& name, const std::string& mesh, const std::string& material, const V3& position, const V3& size,
           double yaw = 0, bool collider = false);
// A drawn model at its own size ("Models/Flag#Cloth"), without a collider.
Json Model(const std::string& name, const std::string& mesh, const std::string& material, const V3& position = {0, 0, 0},
           double yaw = 0);
// The rounded block model that fits a box of `size` best: a cube, a flat slab, a tall post or a
// beam along z.
std::string BlockMesh(const V3& size);
// A solid box of `size` that is not drawn (a model drawn beside it shows the piece).
Json Collider(const std::string& name, const V3& position, const V3& size);
// An empty object that only marks a place (a start point, a stop of a route).
Json Marker(const std::string& name, const V3& at, double yaw = 0);
// The glowing cone a transporter shows above itself.
Json Guide(const V3& at);

// A gate the player walks through: `component` with its `fields`, and a billboard `title`.
// A gate with `title` over it in letters `titleSize` metres tall, turned to the camera, its lines
// at most `titleWidth` metres wide in any language (0: as wide as they are).
Json Gate(const std::string& name, const std::string& component, const Json& fields, const V3& at, double yaw,
          const std::string& title, double titleSize = 0.45, double titleWidth = 0);
Json Checkpoint(const std::string& landRecord, const V3& at, double yaw);
// The summit's goal.
Json Goal(const V3& at);

} // namespace landgen
