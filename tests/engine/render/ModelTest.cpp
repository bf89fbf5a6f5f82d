/*
 * Loads glTF models from disk and from memory and checks the geometry, colours, nodes and errors
 * that come back. Shipped models, a hand-written text model and exported fixtures cover the good
 * cases, with positions compared in the engine's axes, where x is mirrored against glTF. For the
 * bad cases a good .glb is taken apart by Glb, changed in its JSON or binary part, put together
 * again with fresh lengths, and given to Model::Decode, which must name the file and the reason.
 */
#include "engine/render/Model.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using engine::Model;
using nlohmann::json;

const std::string Models = SKYCLIMB_CONTENT_DIR "/Models";

// A file that can't be opened gives an empty vector, not an error, so the callers check for that
// before using the bytes.
std::vector<uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A .glb split into its JSON and its binary chunk, and put back together.
struct Glb {
    json document;
    std::vector<uint8_t> bin;

    // Expects a well-formed .glb with the JSON chunk first and the binary chunk right behind it.
    // The file header takes 12 bytes and a chunk header 8, so the JSON starts at 20. With 100
    // bytes of JSON the second chunk header is at 120 and its data at 128.
    explicit Glb(const std::vector<uint8_t>& bytes) {
        uint32_t jsonLength = 0, binLength = 0;
        // Copied instead of read through a cast pointer, so alignment doesn't matter. The file's
        // numbers are little-endian, and this reads them in the machine's own order.
        std::memcpy(&jsonLength, bytes.data() + 12, 4);
        document = json::parse(bytes.begin() + 20, bytes.begin() + 20 + jsonLength);
        const size_t binStart = 20 + jsonLength;
        std::memcpy(&binLength, bytes.data() + binStart, 4);
        bin.assign(bytes.begin() + static_cast<std::ptrdiff_t>(binStart + 8), bytes.begin() + static_cast<std::ptrdiff_t>(binStart + 8 + binLength));
    }

    // Works out the lengths anew from the current contents, so an edit may make the JSON longer or
    // shorter and the container still holds together.
    std::vector<uint8_t> Bytes() const {
        // Chunks must end on a multiple of 4 bytes. The JSON is filled up with spaces, which a
        // parser skips, and the binary part with zeros: 10 bytes become 12.
        std::string text = document.dump();
        while (text.size() % 4) text += ' ';
        std::string b(bin.begin(), bin.end());
        while (b.size() % 4) b += '\0';
        std::string out = "glTF";
        auto u32 = [&](size_t v) {
            // Writes the lowest byte first, as the format wants, whatever the machine's own order
            // is.
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        u32(2);
        // The whole file: its 12-byte header, then 8 bytes of chunk header for each of the two
        // padded parts. For 100 and 40 bytes that is 168.
        u32(12 + 8 + text.size() + 8 + b.size());
        u32(text.size());
        // The chunk type, which is "JSON" when its bytes are read in file order. The other chunk's
        // type below is "BIN" and a zero byte.
        u32(0x4E4F534A);
        out += text;
        u32(b.size());
        u32(0x004E4942);
        out += b;
        return {out.begin(), out.end()};
    }
};

// Triangles that face against the normals of their corners.
size_t InwardTriangles(const engine::MeshData& mesh) {
    size_t inward = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // The cross product points to the side from which a, b, c run counterclockwise. For
        // (0,0,0), (1,0,0), (0,1,0) it is (0,0,1), and normals along +z then give a positive dot
        // product. With b and c swapped it turns negative and the triangle is counted.
        const engine::Vector3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        // A triangle with almost no area has no usable direction, so rounding alone could make it
        // look inward.
        if (glm::length(face) < 1e-9f) continue;
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) ++inward;
    }
    return inward;
}

// Every shipped model loads and each of its triangles faces the way its normals point: the axes
// and windings survive the trip through the file.
TEST(ModelTest, EveryShippedModelLoadsFacingOutward) {
    size_t models = 0;
    for (const auto& entry : fs::directory_iterator(Models)) {
        if (entry.path().extension() != ".glb") continue;
        ++models;
        const Model::LoadResult loaded = Model::Load(entry.path().string());
        ASSERT_TRUE(loaded.model) << loaded.error;
        const Model& model = *loaded.model;
        EXPECT_FALSE(model.Nodes().empty()) << entry.path();
        const engine::MeshData& mesh = model.WholeMesh()->Data();
        ASSERT_GT(mesh.TriangleCount(), 0u) << entry.path();
        EXPECT_EQ(InwardTriangles(mesh), 0u) << entry.path() << ": triangles facing against their normals";
        // Looks the mesh up by name, so a node whose name can't be found again fails here.
        for (const Model::Node& node : model.Nodes())
            EXPECT_TRUE(model.NodeMesh(node.name)) << entry.path() << " " << node.name;
    }
    // Without this the test would pass on a folder with no models in it, as the loop would check
    // nothing.
    EXPECT_GE(models, 10u);
}

TEST(ModelTest, AModelIsReadInTheEnginesAxes) {
    // The climber's limb stands along y, and the ship's bow (its highest board) points to +z.
    const Model::LoadResult ship = Model::Load(Models + "/Ship.glb");
    ASSERT_TRUE(ship.model) << ship.error;
    const engine::Bounds bounds = ship.model->WholeMesh()->LocalBounds();
    EXPECT_NEAR(bounds.max.x, -bounds.min.x, 0.05f) << "the hull is symmetric across x";
    EXPECT_GT(bounds.max.z, 1.5f);
    EXPECT_GT(bounds.max.y, 3.0f) << "the mast";
}

// A text glTF with its buffer and picture in files beside it, as a modelling tool exports one.
TEST(ModelTest, ATextModelReadsItsBufferAndPictureFromItsFolder) {
    testsupport::TempDir dir;
    // Three corners of 3 floats take 36 bytes, and the three texture coordinates of 2 floats take
    // 24. These are the two views below, the second at offset 36, in a buffer of 60.
    const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float uvs[] = {0, 0, 1, 0, 0, 1};
    std::ofstream(dir.Path() / "quad.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(vertices), sizeof vertices)
        .write(reinterpret_cast<const char*>(uvs), sizeof uvs);
    fs::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/StarOn.png", dir.Path() / "star.png");
    // Braces around name and value pairs make an object, and one more pair around that makes an
    // array, so the nesting depth matters here. Component type 5126 is glTF's number for a float.
    const json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"buffers", {{{"uri", "quad.bin"}, {"byteLength", 60}}}},
        {"bufferViews", {{{"buffer", 0}, {"byteLength", 36}}, {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 24}}}},
        {"accessors", {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
                       {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC2"}}}},
        {"images", {{{"uri", "star.png"}}}},
        {"textures", {{{"source", 0}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}, {"baseColorFactor", {1, 0.5, 0.5, 1}}}}}}},
        {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}, {"TEXCOORD_0", 1}}}, {"material", 0}}}}}}},
        {"nodes", {{{"name", "Quad"}, {"mesh", 0}, {"translation", {2, 0, 0}}}}},
        {"scenes", {{{"nodes", {0}}}}},
        {"scene", 0}};
    std::ofstream(dir.Path() / "quad.gltf") << gltf.dump();
    // Loaded by path, since the names of the buffer and the picture are relative to the model's
    // own folder.
    const Model::LoadResult loaded = Model::Load((dir.Path() / "quad.gltf").string());
    ASSERT_TRUE(loaded.model) << loaded.error;
    ASSERT_TRUE(loaded.model->BaseColorTexture());
    EXPECT_EQ(loaded.model->BaseColorTexture()->Width(), 104);
    const engine::MeshData& mesh = loaded.model->WholeMesh()->Data();
    ASSERT_EQ(mesh.vertices.size(), 3u);
    // The corner at 0 is moved to x = 2 by its node and then mirrored to -2, so this checks that
    // the node's place is worked into the whole mesh.
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, -2.0f) << "glTF's +x is the engine's -x";
    EXPECT_FLOAT_EQ(mesh.colors[0].g, 0.5f) << "the base colour is kept in the vertices";
    // In glTF these corners run counterclockwise seen from +z. Mirroring x alone would reverse
    // that and turn the normal to -z.
    EXPECT_EQ(mesh.normals[0], engine::Vector3(0, 0, 1)) << "normals made for a model that has none";
}

// What Blender's glTF exporter writes with its defaults (made by fixtures/models/blender_export.py),
// as one .glb and as a .gltf with its buffer and picture beside it, reads unchanged and stands
// where the modeller put it: the crate at Blender's (2, 0, 1) with its knob on top, and the arm
// skinned to a rig at (-2, 0, 0), which glTF draws from its joints, not from its node's place.
TEST(ModelTest, AModelExportedByBlenderReadsUnchanged) {
    for (const char* file : {"Crate.glb", "separate/Crate.gltf"}) {
        SCOPED_TRACE(file);
        const Model::LoadResult loaded = Model::Load(std::string(SKYCLIMB_TEST_FIXTURES "/models/") + file);
        ASSERT_TRUE(loaded.model) << loaded.error;
        const Model& model = *loaded.model;
        ASSERT_TRUE(model.BaseColorTexture());
        EXPECT_EQ(model.BaseColorTexture()->Width(), 8);
        // Gives a pointer into the model's own node list, or null when no node has the name. The
        // cast makes both returns the same type, which the lambda needs.
        const auto node = [&](const char* name) {
            for (const Model::Node& n : model.Nodes())
                if (n.name == name) return &n;
            return static_cast<const Model::Node*>(nullptr);
        };
        ASSERT_TRUE(node("Crate") && node("Knob") && node("Arm"));
        // A parent is an index into Nodes(), not a pointer or a name.
        EXPECT_EQ(model.Nodes()[static_cast<size_t>(node("Knob")->parent)].name, "Crate");

        const engine::MeshData& mesh = model.WholeMesh()->Data();
        EXPECT_EQ(InwardTriangles(mesh), 0u);
        struct Box {
            // Starts inside out, with min far above max, so the first point replaces both.
            engine::Vector3 min{1e9f}, max{-1e9f};
        } crate, arm;
        for (size_t v = 0; v < mesh.vertices.size(); ++v) {
            const engine::Vector3 p = mesh.vertices[v];
            // The side of x = 0 is enough to tell the two apart: the crate was placed at Blender's
            // x = 2 and lands around -2, while the arm at -2 lands around 2.
            Box& box = p.x < 0 ? crate : arm;
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
            if (p.x < 0) {
                EXPECT_GT(mesh.colors[v].r, 1.5f * mesh.colors[v].g) << "painted and red";
            }
        }
        // The crate is 1 wide around x = -2, so it ends at -2.5. Its middle is 1 above the ground,
        // which puts its underside at 0.5.
        EXPECT_NEAR(crate.min.x, -2.5f, 0.01f) << "Blender's +x is glTF's +x, the engine's -x";
        EXPECT_NEAR(crate.min.y, 0.5f, 0.01f) << "Blender's z is up";
        EXPECT_NEAR(crate.max.y, 2.0f, 0.05f) << "the knob, 0.7 above the crate's middle";
        EXPECT_NEAR(arm.min.x, 1.8f, 0.01f);
        EXPECT_NEAR(arm.max.x, 2.2f, 0.01f);
        EXPECT_NEAR(arm.min.y, 0.0f, 0.01f);
        EXPECT_NEAR(arm.max.y, 2.0f, 0.01f);
    }
}

// Hostile or broken models: each is refused with a reason, never read past its buffers.
TEST(ModelTest, BrokenModelsAreClearErrors) {
    const std::vector<uint8_t> coin = Read(Models + "/Coin.glb");
    ASSERT_FALSE(coin.empty());
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
        const char* reason;
    };
    // The cases about skins start from this model, since they need a skin to break.
    const std::vector<uint8_t> crate = Read(SKYCLIMB_TEST_FIXTURES "/models/Crate.glb");
    ASSERT_FALSE(crate.empty());
    // Returns a function that takes a fresh copy of the source, edits it and packs it again, so no
    // case sees another's change. Without a source it uses the coin. The source is kept as a
    // pointer, so coin and crate must live as long as the cases do.
    auto edited = [&](std::function<void(Glb&)> edit, const std::vector<uint8_t>* from = nullptr) {
        return [from = from ? from : &coin, edit] {
            Glb glb(*from);
            edit(glb);
            return glb.Bytes();
        };
    };
    const std::vector<Case> cases = {
        {"empty", [] { return std::vector<uint8_t>(); }, "the file is empty"},
        {"not a model", [] { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}; }, "not a glTF model"},
        {"truncated", [&] { return std::vector<uint8_t>(coin.begin(), coin.begin() + static_cast<std::ptrdiff_t>(coin.size() / 2)); },
         "not a glTF model"},
        {"a buffer longer than the file holds", edited([](Glb& g) { g.document["buffers"][0]["byteLength"] = 1u << 30; }),
         "not a glTF model"},
        {"a view past its buffer",
         edited([](Glb& g) { g.document["bufferViews"][0]["byteLength"] = g.document["buffers"][0]["byteLength"].get<uint64_t>() + 4; }),
         "runs past the end of its buffer"},
        {"an accessor counting more than its view holds", edited([](Glb& g) { g.document["accessors"][0]["count"] = 1000000; }),
         "runs past the end of its buffer view"},
        {"an index past the last vertex", edited([](Glb& g) {
             // Cuts each vertex attribute to 3 entries and leaves the indices alone, so an index
             // of 3 or more has no vertex. All the attributes shrink together, so their counts
             // still agree and the index is what is wrong.
             for (const auto& [attribute, accessor] : g.document["meshes"][0]["primitives"][0]["attributes"].items())
                 g.document["accessors"][accessor.get<size_t>()]["count"] = 3;
         }),
         "index past its last vertex"},
        {"a picture that is missing", edited([](Glb& g) {
             g.document["images"] = {{{"uri", "missing.png"}}};
             g.document["textures"] = {{{"source", 0}}};
             // The picture is tied to a texture and the texture to the material, so the model
             // really asks for the file.
             g.document["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
         }),
         "missing.png"},
        {"a picture in a view past its buffer", edited([](Glb& g) {
             g.document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 16}, {"byteLength", 1u << 30}});
             // The new view was just appended, so its index is the size less one. No texture or
             // material is pointed at this picture, and its view must be refused all the same.
             g.document["images"] = {{{"bufferView", g.document["bufferViews"].size() - 1}, {"mimeType", "image/png"}}};
         }),
         "runs past the end of its buffer"},
        {"a picture that is not one", edited([](Glb& g) {
             // The view itself is in range, so reading it works and it is the decoding of its
             // bytes that has to fail.
             g.document["images"] = {{{"bufferView", 0}, {"mimeType", "image/png"}}};
             g.document["textures"] = {{{"source", 0}}};
             g.document["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
         }),
         "not an image"},
        {"a node that is its own child", edited([](Glb& g) { g.document["nodes"][0]["children"] = {0}; }), "its own"},
        {"nodes that go round in a circle", edited([](Glb& g) {
             // Relies on the coin having a single node: the added ones become 1 and 2, and each
             // names the other as its child.
             g.document["nodes"].push_back({{"name", "A"}, {"children", {2}}});
             g.document["nodes"].push_back({{"name", "B"}, {"children", {1}}});
         }),
         "circle"},
        {"a node with two parents", edited([](Glb& g) {
             // Both new nodes claim node 0. There is no circle here, so the second parent is the
             // one thing wrong.
             g.document["nodes"].push_back({{"name", "A"}, {"children", {0}}});
             g.document["nodes"].push_back({{"name", "B"}, {"children", {0}}});
         }),
         "more than one parent"},
        {"a child that does not exist", edited([](Glb& g) { g.document["nodes"][0]["children"] = {99}; }), "does not exist"},
        {"a file beside the model", edited([](Glb& g) { g.document["buffers"].push_back({{"uri", "../../etc/passwd"}, {"byteLength", 4}}); }),
         "not a glTF model"},
        {"a skin whose joint does not exist", edited([](Glb& g) { g.document["skins"][0]["joints"][0] = 99; }, &crate),
         "names a joint that does not exist"},
        {"a vertex naming a joint its skin does not have", edited([](Glb& g) { g.document["skins"][0]["joints"] = {3}; }, &crate),
         "names a joint its skin does not have"},
        {"fewer inverse bind matrices than joints", edited([](Glb& g) { g.document["skins"][0]["joints"] = {3, 2, 1}; }, &crate),
         "fewer inverse bind matrices than joints"},
        {"an inverse bind matrix near the largest float", edited([](Glb& g) {
             // Follows the skin to its accessor and on to the view, to find where the first matrix
             // starts in the binary part. Either byteOffset may be left out in glTF, which means
             // 0.
             const auto& accessor = g.document["accessors"][g.document["skins"][0]["inverseBindMatrices"].get<size_t>()];
             const auto& view = g.document["bufferViews"][accessor["bufferView"].get<size_t>()];
             // Still a finite float, as the largest is about 3.4e38, so it is the sums and
             // products made with it that overflow.
             const float huge = 3e38f;
             std::memcpy(g.bin.data() + view.value("byteOffset", 0) + accessor.value("byteOffset", 0), &huge, 4);
         }, &crate),
         "past the range of a float"},
        {"nodes whose scales multiply past the largest float", edited([](Glb& g) {
             // Each scale fits a float by itself, but parent and child together give 1e20 * 1e20 =
             // 1e40, past the limit of about 3.4e38.
             g.document["nodes"][0]["scale"] = {1e20, 1e20, 1e20};
             g.document["nodes"].push_back({{"name", "Huge"}, {"scale", {1e20, 1e20, 1e20}}, {"children", {0}}});
             // Makes the new node the scene's root, so that node 0 is reached through it and gets
             // both scales.
             g.document["scenes"][0]["nodes"] = {1};
         }),
         "past the range of a float"},
        {"an extension it needs", edited([](Glb& g) { g.document["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }),
         "KHR_draco_mesh_compression"},
    };
    for (const Case& c : cases) {
        // Decodes from memory, so the name is there just for the message, which must hold it along
        // with the reason.
        const Model::LoadResult loaded = Model::Decode(c.bytes(), "Broken.glb");
        EXPECT_FALSE(loaded.model) << c.what;
        EXPECT_NE(loaded.error.find("Broken.glb: "), std::string::npos) << c.what << ": " << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << c.what << ": " << loaded.error;
    }
}

} // namespace
