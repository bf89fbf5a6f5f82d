/*
 * Turns a list of parts into a tinygltf model held in memory and saves it as one binary file. Each
 * part's numbers are appended to a single shared buffer, and the model's pieces refer to each
 * other by index: node to mesh, mesh to accessors and material, accessor to view, view to buffer.
 * Each piece is therefore pushed before its index is taken. Parts are handled in list order, so a
 * parent must come before its children. Saving is the last step, so a bad parent name leaves the
 * file unwritten.
 */
#include "tools/modelgen/GlbFile.h"

#include "engine/render/TinyGltf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace modelgen {
namespace {

// Appends raw values to the one buffer and describes them with a view and an accessor.
int AddAccessor(tinygltf::Model& m, const void* data, size_t bytes, size_t count, int type, int componentType, int target,
                std::vector<double> min = {}, std::vector<double> max = {}) {
    // The caller must have added the buffer already. Padding to four bytes keeps floats and 32-bit
    // indices aligned, as glTF demands: after three short indices (6 bytes) the next view starts
    // at 8.
    std::vector<unsigned char>& buffer = m.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Read after the padding and before the data goes in, so it is where this view's bytes begin.
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    buffer.insert(buffer.end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + bytes);
    m.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(m.bufferViews.size() - 1);
    accessor.count = count;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.minValues = std::move(min);
    accessor.maxValues = std::move(max);
    m.accessors.push_back(accessor);
    return static_cast<int>(m.accessors.size() - 1);
}

} // namespace

bool WriteGlb(const std::string& file, const std::string& modelName, const std::vector<Part>& parts, std::string& error) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "skyclimb_modelgen";
    m.buffers.emplace_back();
    tinygltf::Scene scene;
    scene.name = modelName;
    std::map<std::string, int> nodeOf;
    for (const Part& part : parts) {
        const MeshData& d = part.mesh;
        std::vector<float> positions, normals, uvs;
        std::vector<uint8_t> colors;
        bool textured = false;
        // The bounds start inside out so that the first vertex sets both; a part needs at least
        // one vertex for them to mean anything.
        Vector3 lo(1e30f), hi(-1e30f);
        for (size_t i = 0; i < d.vertices.size(); ++i) {
            // glTF's x is the engine's mirrored.
            const Vector3 p(-d.vertices[i].x, d.vertices[i].y, d.vertices[i].z);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            positions.insert(positions.end(), {p.x, p.y, p.z});
            normals.insert(normals.end(), {-d.normals[i].x, d.normals[i].y, d.normals[i].z});
            const Vector2 uv = i < d.uv.size() ? d.uv[i] : Vector2(0);
            uvs.insert(uvs.end(), {uv.x, uv.y});
            // One coordinate other than (0, 0) is enough to have the whole part's uvs written.
            textured |= uv != Vector2(0);
            const Color c = i < d.colors.size() ? d.colors[i] : Color::White();
            // Rounded rather than cut off, so a colour made from bytes returns to the same bytes:
            // 154 / 255 comes back as 154.
            for (float channel : {c.r, c.g, c.b, c.a}) colors.push_back(static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
        }
        // The mirror turns each triangle's winding round.
        std::vector<uint32_t> indices;
        for (size_t i = 0; i + 2 < d.indices.size(); i += 3) indices.insert(indices.end(), {d.indices[i], d.indices[i + 2], d.indices[i + 1]});
        const size_t n = d.vertices.size();
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // glTF requires the bounds for positions, and they must be those of the mirrored points
        // actually stored. The 4 is the bytes in a float.
        primitive.attributes["POSITION"] = AddAccessor(m, positions.data(), positions.size() * 4, n, TINYGLTF_TYPE_VEC3,
                                                       TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER,
                                                       {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
        primitive.attributes["NORMAL"] = AddAccessor(m, normals.data(), normals.size() * 4, n, TINYGLTF_TYPE_VEC3,
                                                     TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        // Texture coordinates only where a picture could be laid on; colours as bytes.
        if (textured)
            primitive.attributes["TEXCOORD_0"] = AddAccessor(m, uvs.data(), uvs.size() * 4, n, TINYGLTF_TYPE_VEC2,
                                                             TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        // The list built above is white for an unpainted part, so it is left out. A part painted
        // only in part is written whole, with white for the rest.
        if (!d.colors.empty()) {
            primitive.attributes["COLOR_0"] = AddAccessor(m, colors.data(), colors.size(), n, TINYGLTF_TYPE_VEC4,
                                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TARGET_ARRAY_BUFFER);
            // Makes readers take the bytes as 0 to 1 (255 is 1) instead of as plain numbers. It
            // relies on the colour accessor being the last one added.
            m.accessors.back().normalized = true;
        }
        // Two bytes an index where the part's vertices allow it.
        if (n <= 0xFFFF) {
            // With at most 65535 vertices the highest index is 65534, so each fits in 16 bits and
            // 65535, which glTF reserves, is not used.
            const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
            primitive.indices = AddAccessor(m, shortIndices.data(), shortIndices.size() * 2, shortIndices.size(), TINYGLTF_TYPE_SCALAR,
                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        } else {
            primitive.indices = AddAccessor(m, indices.data(), indices.size() * 4, indices.size(), TINYGLTF_TYPE_SCALAR,
                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        }
        tinygltf::Material material;
        material.name = part.name;
        // glTF multiplies this with the vertex colours, so the default white leaves painted parts
        // as they are.
        material.pbrMetallicRoughness.baseColorFactor = {part.color.r, part.color.g, part.color.b, part.color.a};
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = 0.8;
        m.materials.push_back(material);
        primitive.material = static_cast<int>(m.materials.size() - 1);
        tinygltf::Mesh mesh;
        mesh.name = part.name;
        mesh.primitives.push_back(primitive);
        m.meshes.push_back(mesh);
        tinygltf::Node node;
        node.name = part.name;
        node.mesh = static_cast<int>(m.meshes.size() - 1);
        m.nodes.push_back(node);
        const int index = static_cast<int>(m.nodes.size() - 1);
        // A repeated name replaces the earlier entry, so later children hang under the newest part
        // of that name.
        nodeOf[part.name] = index;
        // Only parts without a parent are listed in the scene; the others are reached through
        // their parent's children.
        if (part.parent.empty()) {
            scene.nodes.push_back(index);
        } else if (auto it = nodeOf.find(part.parent); it != nodeOf.end()) {
            m.nodes[static_cast<size_t>(it->second)].children.push_back(index);
        } else {
            error = "part '" + part.name + "' hangs under '" + part.parent + "', which comes later or not at all";
            return false;
        }
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags in order: embed images, embed buffers, no pretty printing, write binary. Embedding
    // keeps the model in one file.
    if (!writer.WriteGltfSceneToFile(&m, file, true, true, false, true)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace modelgen
