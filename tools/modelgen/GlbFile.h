// Writes a model as a binary glTF file (.glb) through tinygltf: one node per named part, each
// with its own mesh and a material of the part's base colour; the vertices' colours go along as
// COLOR_0. Parts are given in the engine's axes and written in glTF's (x mirrored).
#pragma once

#include "tools/modelgen/Geometry.h"

#include <string>
#include <vector>

namespace modelgen {

struct Part {
    std::string name;
    MeshData mesh;
    Color color = Color::White();
    // The part this one hangs under (its name), or none: a root of the model.
    std::string parent;
};

// False, with the reason in `error`, when the file cannot be written.
bool WriteGlb(const std::string& file, const std::string& modelName, const std::vector<Part>& parts, std::string& error);

} // namespace modelgen
