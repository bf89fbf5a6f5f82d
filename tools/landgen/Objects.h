// Template objects that need nothing of the land being built around them: transforms, drawn
// shapes and markers, and the gates, checkpoint and goal a land's top or the hub places.
#pragma once

#include "tools/landgen/JsonWriter.h"

#include <string>

namespace landgen {

Json Transform(const V3& position, double yaw = 0, const V3* scale = nullptr);
// A mesh filter and renderer, the components of anything drawn.
Json Mesh(const std::string& mesh, const std::string& material);
// A drawn shape; `collider` adds a solid box of its size.
Json Shape(const std::string& name, const std::string& mesh, const std::string& material, const V3& position, const V3& size,
           double yaw = 0, bool collider = false);
// An empty object that only marks a place (a start point, a stop of a route).
Json Marker(const std::string& name, const V3& at, double yaw = 0);
// The glowing cone a transporter shows above itself.
Json Guide(const V3& at);

// A gate the player walks through: `component` with its `fields`, and a billboard `title`.
// A gate with `title` over it in letters `titleSize` metres tall, turned to the camera.
Json Gate(const std::string& name, const std::string& component, const Json& fields, const V3& at, double yaw,
          const std::string& title, double titleSize = 0.45);
Json Checkpoint(const std::string& landRecord, const V3& at, double yaw);
// The summit's goal.
Json Goal(const V3& at);

} // namespace landgen
