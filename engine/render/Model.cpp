/*
 * Loads a glTF file, text or binary, into a Model: one merged mesh for the whole, one mesh per
 * node's subtree and at most one base colour texture. Load reads the bytes and passes them to
 * Decode, which checks embedded pictures, lets tinygltf parse through the callbacks here, and then
 * runs a ModelReader over the result. The reader's steps share its vectors and must run in order,
 * since later ones index by numbers that earlier ones checked. The first failed check ends the
 * load with a message and no model. Geometry is mirrored in x on the way in.
 */
#include "engine/render/Model.h"

#include "engine/render/ImageFile.h"

// Debian's tinygltf ships its implementation in the header; it is compiled here once. Its file
// access is replaced below by one that hands it only files inside the model's own folder.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/TinyGltf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The model's folder, for the files a .gltf names beside it; empty when it may name none.
struct FileAccess {
    std::string folder;
};

// A name from the model, inside its folder: relative, without '..', and no link out of it.
bool InsideFolder(const FileAccess& access, const std::string& file) {
    if (access.folder.empty()) return false;
    const fs::path path(file);
    // Both paths are first compared as text: 'models/coin/../x.bin' against 'models/coin' gives
    // '../x.bin', which the loop below refuses. The result is empty when one path is absolute and
    // the other is not.
    const fs::path relative = path.lexically_normal().lexically_relative(fs::path(access.folder).lexically_normal());
    if (relative.empty() || relative.is_absolute()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    // Text cannot show symbolic links, so both paths are resolved on disk as well. The weak form
    // accepts a path whose last parts do not exist, which matters because FileExists asks about
    // such files too.
    const fs::path real = fs::weakly_canonical(path, ec);
    const fs::path realFolder = fs::weakly_canonical(access.folder, ec);
    if (ec) return false;
    // The added slash ends the folder's name: without it '/a/coin2/x.bin' would pass as lying
    // inside '/a/coin'.
    const std::string r = real.generic_string(), f = realFolder.generic_string() + "/";
    // A backward search from position 0 can match only at the start, so this is a prefix test.
    return r.rfind(f, 0) == 0;
}

// The folder comes through `user`, the FileAccess that Decode registers with the callbacks. With
// an error code, a failed look-up counts as no file instead of throwing.
bool FileExists(const std::string& file, void* user) {
    const auto& access = *static_cast<FileAccess*>(user);
    std::error_code ec;
    return InsideFolder(access, file) && fs::is_regular_file(file, ec);
}

// Names are taken as they stand: no '~' or variables are expanded.
std::string ExpandFilePath(const std::string& file, void*) { return file; }

// The two refusals below add a line to `err` when there is one, and Decode puts the text that
// tinygltf collects into its own message.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* user) {
    const auto& access = *static_cast<FileAccess*>(user);
    if (!InsideFolder(access, file)) {
        if (err) *err += "the file '" + fs::path(file).filename().string() + "' is outside the model's folder\n";
        return false;
    }
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // The size is tested before any byte is read, so an oversized file beside the model costs no
    // memory.
    if (ec || size > Model::MaxFileBytes) {
        if (err) *err += "cannot read '" + fs::path(file).filename().string() + "'\n";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Fills the writing slot among tinygltf's file callbacks; it touches no file and fails each time.
bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "models are never written while loading\n";
    return false;
}

// Pictures a model holds, kept as bytes and decoded after the model is checked. A picture inside
// a buffer view is not taken here: its bytes are read once the view is known to lie in its buffer.
struct PictureBytes {
    std::map<int, std::vector<uint8_t>> byImage;
};

// Stands in for tinygltf's own picture decoder. It returns true even when no bytes came, so that
// the load goes on; Pictures later reports such a picture as missing, but only if a material uses
// it.
bool KeepPicture(tinygltf::Image* image, const int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void* user) {
    if (image->bufferView >= 0 || size <= 0) return true;
    static_cast<PictureBytes*>(user)->byImage[index].assign(bytes, bytes + size);
    return true;
}

// The JSON of a binary or text glTF, for the checks that must come before tinygltf reads it.
nlohmann::json JsonOf(const std::vector<uint8_t>& bytes) {
    // A binary file has a 12-byte header, then the JSON chunk's length at byte 12 and its type at
    // byte 16, so the JSON itself starts at byte 20. The size is at least 20 here, which keeps the
    // subtraction below from wrapping.
    if (bytes.size() >= 20 && std::memcmp(bytes.data(), "glTF", 4) == 0) {
        uint32_t length = 0;
        std::memcpy(&length, bytes.data() + 12, 4);
        if (length > bytes.size() - 20) return nlohmann::json();
        // With exceptions switched off, bad JSON comes back as a discarded value. That is not an
        // object, so the caller's is_object test catches it.
        return nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + length, nullptr, false);
    }
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// tinygltf hands a picture stored in a buffer view to its loader without checking that the view
// lies inside its buffer; such a file is refused before tinygltf sees it.
std::string PicturesOutsideTheirBuffers(const std::vector<uint8_t>& bytes) {
    const nlohmann::json json = JsonOf(bytes);
    // JSON that did not parse is no concern of this check and is left for tinygltf to judge.
    if (!json.is_object()) return {};
    auto array = [&](const char* key) { return json.contains(key) && json[key].is_array() ? json[key] : nlohmann::json::array(); };
    const nlohmann::json images = array("images"), views = array("bufferViews"), buffers = array("buffers");
    // A missing or wrongly typed number counts as 0. That is the default for an absent byteOffset,
    // and it is strict for an absent buffer length, where only an empty view then fits.
    auto unsignedOf = [](const nlohmann::json& object, const char* key) -> uint64_t {
        if (!object.is_object() || !object.contains(key) || !object[key].is_number_unsigned()) return 0;
        return object[key].get<uint64_t>();
    };
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i].is_object() || !images[i].contains("bufferView")) continue;
        const nlohmann::json& v = images[i]["bufferView"];
        // A negative number is not held as unsigned by the JSON library, so the type test refuses
        // it before the range is compared.
        if (!v.is_number_unsigned() || v.get<uint64_t>() >= views.size()) return "picture " + std::to_string(i) + " names no buffer view";
        const nlohmann::json& view = views[v.get<size_t>()];
        const uint64_t buffer = unsignedOf(view, "buffer");
        if (buffer >= buffers.size()) return "picture " + std::to_string(i) + "'s buffer view names no buffer";
        const uint64_t offset = unsignedOf(view, "byteOffset"), length = unsignedOf(view, "byteLength");
        const uint64_t size = unsignedOf(buffers[buffer], "byteLength");
        // Written without adding offset and length, a sum that could wrap round. In a buffer of
        // 100 bytes an offset of 90 leaves 10, so a length of 20 is refused.
        if (offset > size || length > size - offset)
            return "picture " + std::to_string(i) + "'s buffer view runs past the end of its buffer";
    }
    return {};
}

} // namespace

// Reads a loaded tinygltf model into a Model, checking every number it follows.
struct ModelReader {
    // Both references are borrowed from Decode, so the reader must not outlive the objects they
    // name.
    const tinygltf::Model& gltf;
    Model& out;
    std::string error;
    // Runs on over the primitives of all meshes, so the vertex limit holds for the file as a whole
    // and not for one mesh.
    size_t vertexTotal = 0;
    std::vector<std::shared_ptr<Texture>> pictures; // by image, once decoded
    std::vector<MeshData> meshes;                    // by glTF mesh, in the engine's axes

    // Up to four joints of a vertex's skin (indices into the skin's joints) and their weights.
    struct Influence {
        uint32_t joint[4] = {0, 0, 0, 0};
        float weight[4] = {0, 0, 0, 0};
    };
    std::vector<std::vector<Influence>> influences; // by glTF mesh, per vertex
    std::vector<std::vector<Matrix4>> inverseBinds; // by skin, per joint, in the engine's axes
    std::vector<Matrix4> worlds;                    // by node, in the model's space

    // Keeps the first message and returns false, so that a check can end its method with `return
    // Fail(...)`; Decode reads `error` afterwards.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    // The bytes of `count` elements of an accessor, each `size` bytes, `stride` apart.
    struct View {
        // Points into a buffer of `gltf` without copying, so a View lasts only as long as that
        // buffer.
        const uint8_t* data = nullptr;
        size_t count = 0, stride = 0;
        int componentType = 0, components = 0;
        bool normalized = false;
    };

    // Follows the accessor to its buffer view and buffer, checking each index and range before the
    // next step uses it, and fills `view` only on success. Component and Index test no bounds and
    // rely on the checks made here.
    bool AccessorView(int index, const char* what, View& view) {
        const std::string name = std::string(what) + " accessor " + std::to_string(index);
        if (index < 0 || static_cast<size_t>(index) >= gltf.accessors.size()) return Fail(std::string(what) + " names no accessor");
        const tinygltf::Accessor& a = gltf.accessors[static_cast<size_t>(index)];
        if (a.sparse.isSparse) return Fail(name + " is sparse, which is not read");
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        if (componentSize <= 0 || components <= 0) return Fail(name + " has an unknown element type");
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= gltf.bufferViews.size())
            return Fail(name + " names no buffer view");
        const tinygltf::BufferView& bv = gltf.bufferViews[static_cast<size_t>(a.bufferView)];
        if (bv.buffer < 0 || static_cast<size_t>(bv.buffer) >= gltf.buffers.size())
            return Fail(name + "'s buffer view names no buffer");
        const std::vector<unsigned char>& buffer = gltf.buffers[static_cast<size_t>(bv.buffer)].data;
        if (bv.byteOffset > buffer.size() || bv.byteLength > buffer.size() - bv.byteOffset)
            return Fail(name + "'s buffer view runs past the end of its buffer");
        const size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
        // A byteStride of 0 means packed elements, so the stride is then the element's own size,
        // for example 12 bytes for three floats.
        const size_t stride = bv.byteStride ? bv.byteStride : element;
        if (stride < element) return Fail(name + "'s elements overlap (stride smaller than an element)");
        if (a.count > MaxElements()) return Fail(name + " has too many elements");
        if (a.count > 0) {
            if (a.byteOffset > bv.byteLength) return Fail(name + " starts past the end of its buffer view");
            const size_t room = bv.byteLength - a.byteOffset;
            // The last element needs only its own size, not a full stride. With 96 bytes of room,
            // 12-byte elements and a stride of 16, (96 - 12) / 16 is 5, so at most 6 elements fit:
            // the last starts at 80 and ends at 92. Dividing avoids a product of count and stride
            // that could overflow.
            if (element > room || (a.count - 1) > (room - element) / stride)
                return Fail(name + " runs past the end of its buffer view");
        }
        view = {buffer.data() + bv.byteOffset + a.byteOffset, a.count, stride, a.componentType, components, a.normalized};
        return true;
    }

    // The limit serves index lists too, which can be longer than the vertex list because triangles
    // share vertices.
    static size_t MaxElements() { return Model::MaxVertices * 3; }

    // Component `c` of element `i` as a float; integer types are scaled to 0..1 (or -1..1) when
    // normalised, or taken as they are.
    static float Component(const View& v, size_t i, int c) {
        // The caller must keep `i` below the view's count and `c` below its components.
        const uint8_t* p = v.data + i * v.stride;
        switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            // Copied with memcpy because offsets and strides from the file need not leave the
            // number aligned. An infinity or NaN then becomes 0, so that it does not spread
            // through the sums and matrices built on it.
            std::memcpy(&f, p + 4 * c, 4);
            return std::isfinite(f) ? f : 0.0f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return v.normalized ? p[c] / 255.0f : p[c];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto s = static_cast<int8_t>(p[c]);
            // A signed byte goes down to -128, and -128 / 127 is about -1.008, so the low end is
            // held at -1. Signed shorts below need the same.
            return v.normalized ? std::max(s / 127.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, p + 2 * c, 2);
            return v.normalized ? s / 65535.0f : s;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t s;
            std::memcpy(&s, p + 2 * c, 2);
            return v.normalized ? std::max(s / 32767.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t s;
            std::memcpy(&s, p + 4 * c, 4);
            return static_cast<float>(s);
        }
        default: return 0.0f;
        }
    }

    // Reads an index as an integer, since a float holds whole numbers exactly only up to 2^24. The
    // default case takes four bytes, which holds because Primitive refuses types other than the
    // three unsigned ones before calling this.
    static uint32_t Index(const View& v, size_t i) {
        const uint8_t* p = v.data + i * v.stride;
        switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, p, 2);
            return s;
        }
        default: {
            uint32_t s;
            std::memcpy(&s, p, 4);
            return s;
        }
        }
    }

    // Marks the pictures that materials use as base colour and decodes just those. An unused
    // picture keeps a null entry and cannot fail the load here, even if its bytes are absent.
    // Merge follows the same material and texture numbers without checks, so this must have run
    // before it.
    bool Pictures(const PictureBytes& held) {
        pictures.resize(gltf.images.size());
        std::vector<bool> used(gltf.images.size(), false);
        for (const tinygltf::Material& m : gltf.materials) {
            const int t = m.pbrMetallicRoughness.baseColorTexture.index;
            if (t < 0) continue;
            if (static_cast<size_t>(t) >= gltf.textures.size()) return Fail("material '" + m.name + "' names no texture");
            const int source = gltf.textures[static_cast<size_t>(t)].source;
            if (source < 0 || static_cast<size_t>(source) >= gltf.images.size())
                return Fail("texture " + std::to_string(t) + " names no picture");
            used[static_cast<size_t>(source)] = true;
        }
        for (size_t i = 0; i < gltf.images.size(); ++i) {
            if (!used[i]) continue;
            const tinygltf::Image& image = gltf.images[i];
            const std::string label = "picture " + std::to_string(i) + (image.uri.empty() ? "" : " ('" + image.uri + "')");
            std::vector<uint8_t> bytes;
            if (image.bufferView >= 0) {
                const tinygltf::BufferView& bv = gltf.bufferViews[static_cast<size_t>(image.bufferView)];
                const std::vector<unsigned char>& buffer = gltf.buffers[static_cast<size_t>(bv.buffer)].data;
                // The range is tested again because the earlier look at the JSON knew only the
                // declared length; this compares with the bytes the buffer really holds.
                if (bv.byteOffset > buffer.size() || bv.byteLength > buffer.size() - bv.byteOffset)
                    return Fail(label + " runs past the end of its buffer");
                bytes.assign(buffer.begin() + static_cast<std::ptrdiff_t>(bv.byteOffset),
                             buffer.begin() + static_cast<std::ptrdiff_t>(bv.byteOffset + bv.byteLength));
            } else if (auto it = held.byImage.find(static_cast<int>(i)); it != held.byImage.end()) {
                bytes = it->second;
            } else {
                return Fail(label + " is missing");
            }
            ImageFile::LoadResult decoded = ImageFile::Decode(bytes, label);
            if (!decoded.texture) return Fail(decoded.error);
            pictures[i] = decoded.texture;
        }
        return true;
    }

    // A primitive without a material and a factor without four numbers both give white, which
    // leaves vertex colours unchanged when Primitive multiplies them in.
    Color MaterialColor(int material) {
        if (material < 0 || static_cast<size_t>(material) >= gltf.materials.size()) return Color::White();
        const std::vector<double>& f = gltf.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorFactor;
        if (f.size() != 4) return Color::White();
        // The finite test comes first because clamping would let a NaN through. A factor of 1.5
        // becomes 1, and one that is not finite becomes 1 too.
        auto channel = [](double v) { return std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 1.0)) : 1.0f; };
        return {channel(f[0]), channel(f[1]), channel(f[2]), channel(f[3])};
    }

    // Appends one primitive to its mesh. The attributes are checked against the positions before
    // the first vertex is pushed; then come vertices, indices and, where none were given, normals.
    // A bad index list can still leave the mesh half filled, but it is dropped with the failed
    // load.
    bool Primitive(const tinygltf::Primitive& p, MeshData& mesh, size_t meshIndex) {
        const std::string where = "mesh " + std::to_string(meshIndex);
        if (p.mode != TINYGLTF_MODE_TRIANGLES) return Fail(where + " has a primitive that is not a triangle list");
        if (p.material >= 0 && static_cast<size_t>(p.material) >= gltf.materials.size())
            return Fail(where + " names no material");
        auto position = p.attributes.find("POSITION");
        if (position == p.attributes.end()) return Fail(where + " has a primitive without positions");
        View pos;
        if (!AccessorView(position->second, "a position", pos)) return false;
        if (pos.components != 3 || pos.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
            return Fail(where + "'s positions are not three floats each");
        // The count is added and tested before any vertex is stored, so a file over the limit is
        // refused without filling the mesh first.
        vertexTotal += pos.count;
        if (vertexTotal > Model::MaxVertices) return Fail("more than " + std::to_string(Model::MaxVertices) + " vertices");
        View normal, uv, color;
        bool hasNormal = false, hasUv = false, hasColor = false;
        // True means carry on, whether or not the attribute is there, and `has` tells which. False
        // comes only from an attribute that is present but bad.
        auto optional = [&](const char* attribute, const char* what, View& view, bool& has) {
            auto it = p.attributes.find(attribute);
            if (it == p.attributes.end()) return true;
            if (!AccessorView(it->second, what, view)) return false;
            if (view.count != pos.count) return Fail(where + "'s " + what + "s do not match its positions in number");
            has = true;
            return true;
        };
        if (!optional("NORMAL", "normal", normal, hasNormal) || !optional("TEXCOORD_0", "texture coordinate", uv, hasUv) ||
            !optional("COLOR_0", "colour", color, hasColor))
            return false;
        if (hasNormal && normal.components != 3) return Fail(where + "'s normals are not three numbers each");
        if (hasUv && uv.components != 2) return Fail(where + "'s texture coordinates are not two numbers each");
        if (hasColor && color.components != 3 && color.components != 4)
            return Fail(where + "'s colours are not three or four numbers each");
        View joints, weights;
        bool hasJoints = false, hasWeights = false;
        if (!optional("JOINTS_0", "joint", joints, hasJoints) || !optional("WEIGHTS_0", "weight", weights, hasWeights)) return false;
        if (hasJoints != hasWeights) return Fail(where + " has joints without weights, or weights without joints");
        // Joint numbers are read through Component as floats further down; bytes and shorts both
        // pass through a float exactly.
        if (hasJoints && (joints.components != 4 || (joints.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                                     joints.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)))
            return Fail(where + "'s joints are not four unsigned bytes or shorts each");
        if (hasWeights && weights.components != 4) return Fail(where + "'s weights are not four numbers each");

        // The number of vertices that earlier primitives put into this mesh, and so the index of
        // this primitive's first one.
        const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        // The material's colour goes into the vertex colours, so primitives with different
        // materials can be merged into one mesh and still look different.
        const Color tint = MaterialColor(p.material);
        for (size_t i = 0; i < pos.count; ++i) {
            mesh.vertices.push_back({-Component(pos, i, 0), Component(pos, i, 1), Component(pos, i, 2)});
            // A missing normal must start as zero, because SmoothNormals adds the face normals
            // onto it.
            mesh.normals.push_back(hasNormal ? Vector3(-Component(normal, i, 0), Component(normal, i, 1), Component(normal, i, 2))
                                             : Vector3(0));
            mesh.uv.push_back(hasUv ? Vector2(Component(uv, i, 0), Component(uv, i, 1)) : Vector2(0));
            Color c = tint;
            if (hasColor) {
                c.r *= Component(color, i, 0);
                c.g *= Component(color, i, 1);
                c.b *= Component(color, i, 2);
                if (color.components == 4) c.a *= Component(color, i, 3);
            }
            mesh.colors.push_back(c);
            Influence influence;
            for (int k = 0; hasJoints && k < 4; ++k) {
                influence.joint[k] = static_cast<uint32_t>(Component(joints, i, k));
                influence.weight[k] = std::clamp(Component(weights, i, k), 0.0f, 1.0f);
            }
            // Pushed even without joints, with all weights 0, so that the list stays as long as
            // the vertex list; Append looks up both by the same number.
            influences[meshIndex].push_back(influence);
        }
        // Indices are gathered in the primitive's own numbering, so each can be compared with its
        // vertex count before `base` is added.
        std::vector<uint32_t> triangle;
        if (p.indices >= 0) {
            View indices;
            if (!AccessorView(p.indices, "an index", indices)) return false;
            if (indices.components != 1 || (indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                             indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                                             indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
                return Fail(where + "'s indices are not unsigned integers");
            if (indices.count % 3) return Fail(where + "'s indices are not whole triangles");
            triangle.reserve(indices.count);
            for (size_t i = 0; i < indices.count; ++i) {
                const uint32_t index = Index(indices, i);
                if (index >= pos.count) return Fail(where + " has an index past its last vertex");
                triangle.push_back(index);
            }
        } else {
            if (pos.count % 3) return Fail(where + "'s vertices are not whole triangles");
            for (size_t i = 0; i < pos.count; ++i) triangle.push_back(static_cast<uint32_t>(i));
        }
        // x is mirrored, so each triangle's winding turns round to keep facing out.
        for (size_t i = 0; i + 2 < triangle.size(); i += 3) {
            // With `base` at 4, after an earlier primitive of 4 vertices, the triangle 0, 1, 2 is
            // stored as 4, 6, 5.
            mesh.indices.push_back(base + triangle[i]);
            mesh.indices.push_back(base + triangle[i + 2]);
            mesh.indices.push_back(base + triangle[i + 1]);
        }
        // Must come after the indices are stored: it reads them in their turned order, which makes
        // the computed faces point the same way as mirrored normals from the file.
        if (!hasNormal) SmoothNormals(mesh, base);
        return true;
    }

    // Normals for vertices that came without: the area-weighted sum of their triangles' faces.
    static void SmoothNormals(MeshData& mesh, uint32_t base) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            // Passes over triangles of earlier primitives, whose normals are finished. One corner
            // is enough to test, since the three corners of a triangle come from the same
            // primitive.
            if (a < base) continue;
            // The length of this cross product is twice the triangle's area, so adding it without
            // normalising gives larger faces more say.
            const Vector3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
            for (uint32_t v : {a, b, c}) mesh.normals[v] += face;
        }
        for (size_t v = base; v < mesh.normals.size(); ++v) {
            const float length = glm::length(mesh.normals[v]);
            // A vertex in no triangle, or only in triangles without area, has a sum near zero; it
            // gets an upward normal instead of a division by zero.
            mesh.normals[v] = length > 1e-12f ? mesh.normals[v] / length : Vector3(0, 1, 0);
        }
    }

    // Joins the primitives of each glTF mesh into one MeshData. Both lists get their full size
    // first, because Primitive writes into `influences` by mesh number.
    bool Meshes() {
        meshes.resize(gltf.meshes.size());
        influences.resize(gltf.meshes.size());
        for (size_t m = 0; m < gltf.meshes.size(); ++m)
            for (const tinygltf::Primitive& p : gltf.meshes[m].primitives)
                if (!Primitive(p, meshes[m], m)) return false;
        return true;
    }

    // Uses the node's matrix when it has all 16 numbers, and otherwise builds one from
    // translation, rotation and scale, each neutral when absent.
    static Matrix4 LocalMatrix(const tinygltf::Node& n) {
        Matrix4 m(1.0f);
        auto finite = [](double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; };
        if (n.matrix.size() == 16) {
            // Both glTF and glm store matrices column by column, so number 12 lands in m[3][0],
            // the x of the translation.
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = finite(n.matrix[static_cast<size_t>(i)]);
        } else {
            Vector3 t(0), s(1);
            Quaternion r(1, 0, 0, 0);
            if (n.translation.size() == 3) t = {finite(n.translation[0]), finite(n.translation[1]), finite(n.translation[2])};
            if (n.scale.size() == 3) s = {finite(n.scale[0]), finite(n.scale[1]), finite(n.scale[2])};
            if (n.rotation.size() == 4) {
                // The file stores x, y, z, w, while this constructor takes w first.
                r = Quaternion(finite(n.rotation[3]), finite(n.rotation[0]), finite(n.rotation[1]), finite(n.rotation[2]));
                const float length = glm::length(r);
                // Only a unit quaternion converts to a pure rotation. One with almost no length
                // has no direction to keep and becomes no rotation at all.
                r = length > 1e-6f ? r / length : Quaternion(1, 0, 0, 0);
            }
            m = glm::translate(Matrix4(1.0f), t) * glm::mat4_cast(r) * glm::scale(Matrix4(1.0f), s);
        }
        // The same matrix seen in the engine's axes: mirrored on both sides.
        const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1));
        // The mirror is its own inverse, so when two such matrices are multiplied the inner
        // mirrors cancel and parent times child still comes out right. A translation of (2, 3, 4)
        // becomes (-2, 3, 4).
        return mirror * m * mirror;
    }

    // Fills in each node's name, transform and mesh, then the parent links, then the roots. World
    // and Append recurse with no guard of their own, so they depend on the proof made here that
    // each node has at most one parent and that no chain is circular.
    bool Nodes() {
        const size_t count = gltf.nodes.size();
        out.nodes.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const tinygltf::Node& n = gltf.nodes[i];
            Model::Node& node = out.nodes[i];
            node.name = n.name;
            node.local = LocalMatrix(n);
            if (n.mesh >= 0) {
                if (static_cast<size_t>(n.mesh) >= gltf.meshes.size()) return Fail("node '" + n.name + "' names no mesh");
                // The vertex data is copied, so two nodes naming the same glTF mesh get separate
                // Mesh objects. Meshes must have run before this.
                node.mesh = std::make_shared<Mesh>(meshes[static_cast<size_t>(n.mesh)], out.name + "#" + n.name);
            }
        }
        for (size_t i = 0; i < count; ++i)
            for (int child : gltf.nodes[i].children) {
                if (child < 0 || static_cast<size_t>(child) >= count)
                    return Fail("node '" + gltf.nodes[i].name + "' names a child that does not exist");
                Model::Node& c = out.nodes[static_cast<size_t>(child)];
                // A node already claimed has a parent of 0 or more, so a second claim fails, even
                // when one parent lists the same child twice.
                if (c.parent >= 0 || static_cast<size_t>(child) == i)
                    return Fail("node " + std::to_string(child) + " has more than one parent, or is its own");
                c.parent = static_cast<int>(i);
            }
        // Following parents from any node must end at a root within the depth allowed, else the
        // parents go round in a circle.
        for (size_t i = 0; i < count; ++i) {
            int at = static_cast<int>(i), depth = 0;
            while (at >= 0) {
                // A root counts as depth 1, so a chain of exactly MaxDepth nodes passes and a
                // longer one fails. The limit also bounds how deep World and Append recurse.
                if (++depth > Model::MaxDepth)
                    return Fail("the node tree is deeper than " + std::to_string(Model::MaxDepth) + " or goes round in a circle");
                at = out.nodes[static_cast<size_t>(at)].parent;
            }
        }
        if (!gltf.scenes.empty()) {
            // An absent or out-of-range default scene falls back to the first one. Just this
            // scene's nodes become roots, so what they do not reach stays out of `whole`, though
            // Merge still builds subtree meshes for it.
            const size_t scene = gltf.defaultScene >= 0 && static_cast<size_t>(gltf.defaultScene) < gltf.scenes.size()
                                     ? static_cast<size_t>(gltf.defaultScene)
                                     : 0;
            for (int root : gltf.scenes[scene].nodes) {
                if (root < 0 || static_cast<size_t>(root) >= count) return Fail("the scene names a node that does not exist");
                // Append starts a root without a parent's transform, so a node with a parent would
                // be misplaced, and drawn twice if its parent were reached as well.
                if (out.nodes[static_cast<size_t>(root)].parent >= 0) return Fail("the scene names a node that has a parent");
                out.roots.push_back(root);
            }
        } else {
            for (size_t i = 0; i < count; ++i)
                if (out.nodes[i].parent < 0) out.roots.push_back(static_cast<int>(i));
        }
        return true;
    }

    // Every skin's joints name nodes, with an inverse bind matrix each; every vertex of a skinned
    // mesh names joints its skin has.
    bool Skins() {
        // SkinnedPlace looks up joints, nodes and bind matrices without checks and relies on the
        // ones made here. This runs after Nodes, which has tested the mesh numbers used to index
        // `influences` below.
        const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1));
        inverseBinds.resize(gltf.skins.size());
        for (size_t s = 0; s < gltf.skins.size(); ++s) {
            const tinygltf::Skin& skin = gltf.skins[s];
            const std::string where = "skin " + std::to_string(s);
            if (skin.joints.empty()) return Fail(where + " has no joints");
            for (int joint : skin.joints)
                if (joint < 0 || static_cast<size_t>(joint) >= gltf.nodes.size()) return Fail(where + " names a joint that does not exist");
            // Each joint starts with the identity, and a skin that gives no bind matrices keeps
            // it.
            inverseBinds[s].assign(skin.joints.size(), Matrix4(1.0f));
            if (skin.inverseBindMatrices < 0) continue;
            View m;
            if (!AccessorView(skin.inverseBindMatrices, "an inverse bind matrix", m)) return false;
            if (m.components != 16 || m.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
                return Fail(where + "'s inverse bind matrices are not four by four floats");
            // Surplus matrices are allowed; the loop below reads one per joint and ignores the
            // rest.
            if (m.count < skin.joints.size()) return Fail(where + " has fewer inverse bind matrices than joints");
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                Matrix4 bind;
                for (int c = 0; c < 16; ++c) bind[c / 4][c % 4] = Component(m, j, c);
                // Mirrored on both sides as in LocalMatrix, so that its product with a joint's
                // world matrix stays in the engine's axes.
                inverseBinds[s][j] = mirror * bind * mirror;
            }
        }
        for (const tinygltf::Node& n : gltf.nodes) {
            if (n.skin < 0) continue;
            if (static_cast<size_t>(n.skin) >= gltf.skins.size()) return Fail("node '" + n.name + "' names no skin");
            if (n.mesh < 0) continue;
            // Tested per node, since one mesh may be paired with skins of different sizes. Slots
            // with no weight may hold any joint number, because SkinnedPlace passes over them too.
            for (const Influence& influence : influences[static_cast<size_t>(n.mesh)])
                for (int k = 0; k < 4; ++k)
                    if (influence.weight[k] > 0 && influence.joint[k] >= gltf.skins[static_cast<size_t>(n.skin)].joints.size())
                        return Fail("mesh " + std::to_string(n.mesh) + " names a joint its skin does not have");
        }
        return true;
    }

    // A matrix's inverse, or none (the identity) for one that flattens space.
    static Matrix4 Inverse(const Matrix4& m) {
        // The determinant is the factor by which volume changes: a uniform scale of 0.01 gives
        // 0.000001 and is inverted, while a scale of 0 on one axis gives 0 and yields the identity
        // instead of a division by zero.
        return std::abs(glm::determinant(m)) > 1e-12f ? glm::inverse(m) : Matrix4(1.0f);
    }

    // Where a skinned mesh's vertex stands in the model's space: its joints' pose times their
    // inverse bind matrices, blended by its weights (as the node's own place is not used). A
    // vertex without weights stays where its node puts it.
    Matrix4 SkinnedPlace(size_t nodeIndex, const Influence& influence) const {
        // Only for a node that has a skin; `worlds` must already be filled for its joints.
        const tinygltf::Skin& skin = gltf.skins[static_cast<size_t>(gltf.nodes[nodeIndex].skin)];
        Matrix4 blend(0.0f);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            if (influence.weight[k] <= 0) continue;
            const uint32_t j = influence.joint[k];
            blend += influence.weight[k] * (worlds[static_cast<size_t>(skin.joints[j])] * inverseBinds[static_cast<size_t>(gltf.nodes[nodeIndex].skin)][j]);
            total += influence.weight[k];
        }
        // Dividing by the total makes up for weights that do not add up to 1: 0.5 and 0.3 count as
        // 0.625 and 0.375.
        return total > 1e-6f ? blend / total : worlds[nodeIndex];
    }

    // A node's triangles, and its children's, into `into`: placed by `parent` times the node's own
    // transform, or, for a skinned mesh, by its joints in the model's space seen from `frame`.
    void Append(MeshData& into, int node, const Matrix4& parent, const Matrix4& frame,
                const std::vector<std::vector<int>>& children) const {
        // Vertices are written with their transforms applied, so no hierarchy is left in `into`.
        // `parent` gathers transforms on the way down, while `frame` stays the same throughout,
        // because skinned vertices are placed from the model's space and not from the parent's.
        const Model::Node& n = out.nodes[static_cast<size_t>(node)];
        const Matrix4 world = parent * n.local;
        if (n.mesh) {
            const MeshData& d = n.mesh->Data();
            const tinygltf::Node& source = gltf.nodes[static_cast<size_t>(node)];
            const bool skinned = source.skin >= 0;
            const std::vector<Influence>* skin = skinned ? &influences[static_cast<size_t>(source.mesh)] : nullptr;
            const Matrix4 rigid = skinned ? frame * worlds[static_cast<size_t>(node)] : world;
            // A mirroring transform turns the winding round.
            const Matrix4 first = skinned && !skin->empty() ? frame * SkinnedPlace(static_cast<size_t>(node), (*skin)[0]) : rigid;
            // A scale of (-1, 1, 1) has determinant -1, so the triangle 0, 1, 2 is written as 0,
            // 2, 1. For a skinned mesh the first vertex's matrix decides for all its triangles.
            const bool flips = glm::determinant(glm::mat3(first)) < 0;
            const uint32_t base = static_cast<uint32_t>(into.vertices.size());
            // Normals take the inverse transpose, which keeps them at right angles to the surface
            // under uneven scaling. A rigid mesh needs it once; a skinned one works it out per
            // vertex, as each vertex has its own matrix.
            const glm::mat3 rigidNormals = glm::transpose(glm::inverse(glm::mat3(rigid)));
            for (size_t v = 0; v < d.vertices.size(); ++v) {
                const Matrix4 place = skinned ? frame * SkinnedPlace(static_cast<size_t>(node), (*skin)[v]) : rigid;
                into.vertices.push_back(Vector3(place * Vector4(d.vertices[v], 1.0f)));
                const glm::mat3 normals = skinned ? glm::transpose(glm::inverse(glm::mat3(place))) : rigidNormals;
                const Vector3 normal = normals * d.normals[v];
                const float length = glm::length(normal);
                into.normals.push_back(length > 1e-12f ? normal / length : Vector3(0, 1, 0));
                into.uv.push_back(d.uv[v]);
                into.colors.push_back(d.colors[v]);
            }
            for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
                into.indices.push_back(base + d.indices[i]);
                into.indices.push_back(base + d.indices[i + (flips ? 2 : 1)]);
                into.indices.push_back(base + d.indices[i + (flips ? 1 : 2)]);
            }
        }
        // Children hang from the node's own transform, even when its mesh was placed by joints.
        for (int child : children[static_cast<size_t>(node)]) Append(into, child, world, frame, children);
    }

    // Each node's place in the model's space, through its parents (the tree has no cycle).
    const Matrix4& World(size_t node, std::vector<bool>& known) {
        // Each result is kept, so a shared ancestor is multiplied out once. `worlds` already has
        // its full size, so the reference from the inner call stays valid while the product is
        // taken.
        if (!known[node]) {
            const int parent = out.nodes[node].parent;
            worlds[node] = parent < 0 ? out.nodes[node].local : World(static_cast<size_t>(parent), known) * out.nodes[node].local;
            known[node] = true;
        }
        return worlds[node];
    }

    // Whether every number in the mesh is finite: transforms that are each in range can still
    // multiply past what a float holds.
    static bool Finite(const MeshData& mesh) {
        // One sum tests three numbers: an infinity or NaN in any of them survives the addition,
        // since opposite infinities add up to NaN.
        for (size_t v = 0; v < mesh.vertices.size(); ++v)
            if (!std::isfinite(mesh.vertices[v].x + mesh.vertices[v].y + mesh.vertices[v].z) ||
                !std::isfinite(mesh.normals[v].x + mesh.normals[v].y + mesh.normals[v].z))
                return false;
        return true;
    }

    bool Merge() {
        // Nodes store their parent, but Append walks downwards, so the links are turned round into
        // lists of children, in node order.
        std::vector<std::vector<int>> children(out.nodes.size());
        for (size_t i = 0; i < out.nodes.size(); ++i)
            if (out.nodes[i].parent >= 0) children[static_cast<size_t>(out.nodes[i].parent)].push_back(static_cast<int>(i));
        worlds.assign(out.nodes.size(), Matrix4(1.0f));
        std::vector<bool> known(out.nodes.size(), false);
        // Finished for the full tree before the first Append, because a skin's joints can lie
        // anywhere in it.
        for (size_t i = 0; i < out.nodes.size(); ++i) World(i, known);
        MeshData all;
        for (int root : out.roots) Append(all, root, Matrix4(1.0f), Matrix4(1.0f), children);
        if (!Finite(all)) return Fail("the node transforms place vertices past the range of a float");
        out.whole = std::make_shared<Mesh>(std::move(all), out.name);
        out.subtrees.resize(out.nodes.size());
        // A node's triangles are stored again in the part of each of its ancestors: in a chain of
        // three nodes the lowest one's appear in three parts, besides `whole`. Memory therefore
        // grows with the depth of the tree.
        for (size_t i = 0; i < out.nodes.size(); ++i) {
            // Starting from the inverse of the node's local matrix cancels that matrix inside
            // Append. For a node moved by (5, 0, 0) with a child at (1, 0, 0), the child's origin
            // lands at x = 1 and not 6. The inverse world matrix does the same for skinned
            // vertices.
            MeshData part;
            // The node's own transform is left out: the part comes in the node's own space.
            Append(part, static_cast<int>(i), Inverse(out.nodes[i].local), Inverse(worlds[i]), children);
            if (!Finite(part)) return Fail("node '" + out.nodes[i].name + "' places vertices past the range of a float");
            out.subtrees[i] = std::make_shared<Mesh>(std::move(part), out.name + "#" + out.nodes[i].name);
        }
        for (const tinygltf::Material& m : gltf.materials) {
            const int t = m.pbrMetallicRoughness.baseColorTexture.index;
            // Pictures has already checked the texture and picture numbers used here. The model
            // holds a single texture, so the first material with one supplies it and later ones
            // are passed over.
            if (t >= 0 && pictures[static_cast<size_t>(gltf.textures[static_cast<size_t>(t)].source)]) {
                out.baseColorTexture = pictures[static_cast<size_t>(gltf.textures[static_cast<size_t>(t)].source)];
                out.baseColorTexture->SetName(out.name);
                break;
            }
        }
        return true;
    }
};

Model::LoadResult Model::Load(const std::string& file) {
    std::error_code ec;
    // Asked for before opening, so that a file over the limit is refused unread. Decode repeats
    // the test for bytes that reach it by another way.
    const auto size = fs::file_size(file, ec);
    if (ec) return {nullptr, file + ": cannot open the file (missing or unreadable)"};
    if (size > MaxFileBytes) return {nullptr, file + ": the file is larger than " + std::to_string(MaxFileBytes >> 20) + " MiB"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {nullptr, file + ": cannot open the file (missing or unreadable)"};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {nullptr, file + ": cannot read the file"};
    // A file named without a folder lies in the working folder: its neighbours are found there.
    const fs::path folder = fs::path(file).parent_path();
    // An empty folder would make InsideFolder refuse each name, so a bare 'coin.gltf' passes '.'
    // instead.
    return Decode(bytes, file, folder.empty() ? std::string(".") : folder.string());
}

Model::LoadResult Model::Decode(const std::vector<uint8_t>& bytes, const std::string& name, const std::string& folder) {
    // Messages gathered through tinygltf can end in a newline, as those of the callbacks above do,
    // so trailing newlines and spaces are cut off to leave one line.
    auto failed = [&](std::string why) {
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        return LoadResult{nullptr, name + ": " + why};
    };
    if (bytes.empty()) return failed("not a glTF model (the file is empty)");
    if (bytes.size() > MaxFileBytes) return failed("the file is larger than " + std::to_string(MaxFileBytes >> 20) + " MiB");
    if (std::string why = PicturesOutsideTheirBuffers(bytes); !why.empty()) return failed(why);

    // `access` and `held` are given to the loader by address, so both must live until parsing is
    // done; the reader then takes its pictures from `held`.
    FileAccess access{folder};
    PictureBytes held;
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    loader.SetImageLoader(&KeepPicture, &held);
    tinygltf::Model gltf;
    std::string error, warning;
    // The first four bytes decide between binary and text; the file's name plays no part.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    const bool read = binary ? loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(),
                                                           static_cast<unsigned int>(bytes.size()), folder)
                             : loader.LoadASCIIFromString(&gltf, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<unsigned int>(bytes.size()), folder);
    if (!read) return failed("not a glTF model (" + (error.empty() ? std::string("unreadable") : error) + ")");
    // An extension that is used but not listed as required does not stop the load.
    if (!gltf.extensionsRequired.empty())
        return failed("needs the glTF extension " + gltf.extensionsRequired.front() + ", which is not read");

    auto model = std::make_shared<Model>();
    model->name = name;
    // These values follow the order in which ModelReader declares its fields, so a field added or
    // moved there must be matched here.
    ModelReader reader{gltf, *model, {}, 0, {}, {}, {}, {}, {}};
    // The order matters: Nodes copies what Meshes built, and Skins looks up influences by mesh
    // numbers that Nodes checked. The chain stops at the first failure, whose text is in `error`.
    if (!reader.Pictures(held) || !reader.Meshes() || !reader.Nodes() || !reader.Skins()) return failed(reader.error);
    if (!reader.Merge()) return failed(reader.error);
    // `whole` holds just what the roots reach, so a model whose triangles all lie outside the
    // chosen scene is refused as well.
    if (model->whole->Data().indices.empty()) return failed("the model has no triangles");
    return {model, {}};
}

// `subtrees` runs parallel to `nodes`. When names repeat, the first node wins, and a node with no
// triangles in its subtree gives an empty mesh, not null.
std::shared_ptr<Mesh> Model::NodeMesh(std::string_view nodeName) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return subtrees[i];
    return nullptr;
}

} // namespace engine
