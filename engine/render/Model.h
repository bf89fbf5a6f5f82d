// A glTF 2.0 model (a .glb file, or a .gltf file with its buffers and pictures beside it), read
// through tinygltf and checked before anything is drawn from it: every accessor lies inside its
// buffer, every index names a vertex, the node tree has no cycle and no node with two parents,
// every picture a material names decodes. A file that breaks any of this comes back as a reason,
// never a crash. Models are drawn as meshes: the scene's nodes merged by their transforms, each
// material's base colour (times the vertices' own colours) kept as vertex colours, so one model
// is one mesh that batches and instances like a built-in shape. A skinned mesh is drawn in its
// rest pose, placed by its joints and their inverse bind matrices (not by its own node, which
// glTF leaves out for a skinned mesh).
//
// glTF's axes are turned into the engine's on reading: glTF's right-handed space has the model's
// front toward +z and its right toward -x; the engine's left-handed one has the right toward +x,
// so x is mirrored (and the triangles' winding with it).
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Model {
public:
    // Files, vertices and the node tree's depth past these are refused.
    static constexpr size_t MaxFileBytes = size_t{64} << 20;
    static constexpr size_t MaxVertices = size_t{1} << 20;
    static constexpr int MaxDepth = 64;

    struct Node {
        std::string name;
        int parent = -1;       // index in Nodes(), -1 for a root
        Matrix4 local{1.0f};   // in the engine's axes
        std::shared_ptr<Mesh> mesh; // this node's own triangles in its own space, or none
    };

    struct LoadResult {
        std::shared_ptr<Model> model; // none on failure
        std::string error;            // "<name>: <reason>" on failure
    };

    // Reads a .glb or .gltf file; a .gltf's buffers and pictures are read from its own folder (or
    // below it), never from anywhere else.
    static LoadResult Load(const std::string& file);
    // Decodes a model held in memory (binary or text glTF); `name` names it in errors. With an
    // empty `folder`, a model that names outside files is refused.
    static LoadResult Decode(const std::vector<uint8_t>& bytes, const std::string& name, const std::string& folder = "");

    const std::string& Name() const { return name; }
    const std::vector<Node>& Nodes() const { return nodes; }
    // Every node of the model's scene, merged in the model's space.
    const std::shared_ptr<Mesh>& WholeMesh() const { return whole; }
    // The first node of that name with its children, merged in the node's own space; none when
    // the model has no such node.
    std::shared_ptr<Mesh> NodeMesh(std::string_view nodeName) const;
    // The base-colour picture of the first material that has one, or none.
    const std::shared_ptr<Texture>& BaseColorTexture() const { return baseColorTexture; }

private:
    std::string name;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::shared_ptr<Mesh> whole;
    std::vector<std::shared_ptr<Mesh>> subtrees; // by node, made when the model is read
    std::shared_ptr<Texture> baseColorTexture;

    friend struct ModelReader;
};

} // namespace engine
