/*
 * Builds the primitive shapes by appending vertices and indices to a MeshData. Boxes and wedges
 * are made from flat quads and triangles, round shapes from profile rows swept about y plus flat
 * discs, and the plane from a grid. Triangles pass through AddTriangle, which settles the winding
 * from the stored normals, so the builders need correct normals but not a careful corner order.
 * Vertices must be added before the triangles that index them.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>

namespace engine {
namespace {

uint32_t AddVertex(MeshData& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that its face normal agrees with its vertex normals; degenerate
// triangles (two vertices in one place, as at a sphere's poles) are dropped.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // The squared length of the cross product is four times the squared area, so this catches
    // slivers that rounding keeps from being exactly zero.
    if (glm::dot(face, face) < 1e-14f) return;
    const Vector3 normals = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(face, normals) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must run around the perimeter, since the quad is split along a-c. It gets four vertices
// of its own, so neighbouring faces share no normals and edges stay sharp.
void AddQuad(MeshData& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
             const Vector3& normal) {
    const uint32_t i0 = AddVertex(m, a, normal, {0, 0});
    const uint32_t i1 = AddVertex(m, b, normal, {1, 0});
    const uint32_t i2 = AddVertex(m, c, normal, {1, 1});
    const uint32_t i3 = AddVertex(m, d, normal, {0, 1});
    AddTriangle(m, i0, i1, i2);
    AddTriangle(m, i0, i2, i3);
}

// A surface of revolution about y from rows of (radius, y, normal radius part, normal y part).
struct Row {
    // `nr` and `ny` needn't have unit length, as AddRevolution normalises them; `v` is the row's
    // vertical texture coordinate.
    float radius, y, nr, ny, v;
};

void AddRevolution(MeshData& m, const std::vector<Row>& rows, int segments) {
    // Indices are offset by what the mesh already holds, so several parts can be appended to one
    // mesh.
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (const Row& row : rows) {
        // The last column repeats the first position with u = 1 instead of 0. Sharing one vertex
        // would squeeze the whole texture backwards into the final segment.
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = t * 2.0f * math::Pi;
            const float c = std::cos(angle), sn = std::sin(angle);
            const Vector3 normal = math::Normalized({c * row.nr, row.ny, sn * row.nr});
            AddVertex(m, {c * row.radius, row.y, sn * row.radius}, normal, {t, row.v});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rows.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // The corners of one cell: a and b on this row, c and d below them on the next. With
            // 24 segments the stride is 25, so in an empty mesh row 1, segment 0 gives a = 25, b =
            // 26, c = 50, d = 51.
            const uint32_t a = first + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            AddTriangle(m, a, b, d);
            AddTriangle(m, a, d, c);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& m, float radius, float y, float facing, int segments) {
    const Vector3 normal{0, facing, 0};
    // The centre and rim are new vertices with the disc's own normal, which keeps a hard edge
    // where the disc meets a side.
    const uint32_t centre = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * math::Pi;
        const float c = std::cos(angle), sn = std::sin(angle);
        AddVertex(m, {c * radius, y, sn * radius}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) AddTriangle(m, centre, first + s, first + s + 1);
}

} // namespace

void MeshData::Bounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) {
        min = max = Vector3(0);
        return;
    }
    // Starts from a real vertex, not zero, so a mesh lying away from the origin doesn't get a box
    // stretched to include it.
    min = max = vertices[0];
    for (const Vector3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

MeshData PrimitiveMesh::Create(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Box: return Box();
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Cone: return Cone();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Wedge: return Wedge();
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return Box();
}

MeshData PrimitiveMesh::Box(const Vector3& size) {
    MeshData m;
    const Vector3 h = size * 0.5f;
    // Corners 0 to 3 go around the -z face, and 4 to 7 repeat them at +z. The six quads copy them
    // into 24 vertices, four per face.
    const Vector3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    AddQuad(m, p[0], p[1], p[2], p[3], {0, 0, -1});
    AddQuad(m, p[5], p[4], p[7], p[6], {0, 0, 1});
    AddQuad(m, p[4], p[0], p[3], p[7], {-1, 0, 0});
    AddQuad(m, p[1], p[5], p[6], p[2], {1, 0, 0});
    AddQuad(m, p[3], p[2], p[6], p[7], {0, 1, 0});
    AddQuad(m, p[4], p[5], p[1], p[0], {0, -1, 0});
    return m;
}

MeshData PrimitiveMesh::Sphere(float radius, int segments, int rings) {
    MeshData m;
    std::vector<Row> rows;
    // Rows run from the top pole (phi = 0) to the bottom one (phi = pi). The defaults give 17 rows
    // of 25 vertices; each pole row lies in one place, so one triangle per segment is dropped
    // there, leaving 768 - 48 = 720.
    for (int r = 0; r <= rings; ++r) {
        const float phi = static_cast<float>(r) / static_cast<float>(rings) * math::Pi;
        const float sn = std::sin(phi), c = std::cos(phi);
        rows.push_back({radius * sn, radius * c, sn, c, 1.0f - static_cast<float>(r) / static_cast<float>(rings)});
    }
    AddRevolution(m, rows, segments);
    return m;
}

MeshData PrimitiveMesh::Capsule(float radius, float height, int segments, int capRings) {
    MeshData m;
    // `height` includes both caps, so `half` is half the straight part: the defaults give 1 - 0.5
    // = 0.5. A height below the diameter gives 0, and the shape becomes a sphere taller than
    // asked.
    const float half = std::max(0.0f, height * 0.5f - radius);
    const float total = half * 2.0f + radius * 2.0f;
    std::vector<Row> rows;
    auto add = [&](float phi, float offset) {
        const float sn = std::sin(phi), c = std::cos(phi);
        const float y = radius * c + offset;
        // Maps y to a texture coordinate over the full length: with the defaults y = 1 gives 1 and
        // y = -1 gives 0.
        rows.push_back({radius * sn, y, sn, c, (y + total * 0.5f) / total});
    };
    for (int r = 0; r <= capRings; ++r) add(static_cast<float>(r) / static_cast<float>(capRings) * math::Pi * 0.5f, half);
    // The equator is added by both loops, once at +half and once at -half, and the strip between
    // these two rows is the straight side. When `half` is 0 the rows coincide and AddTriangle
    // drops the strip.
    for (int r = 0; r <= capRings; ++r)
        add(math::Pi * 0.5f + static_cast<float>(r) / static_cast<float>(capRings) * math::Pi * 0.5f, -half);
    AddRevolution(m, rows, segments);
    return m;
}

MeshData PrimitiveMesh::Cylinder(float radius, float height, int segments) {
    MeshData m;
    const float h = height * 0.5f;
    // Two rows with purely sideways normals are enough for the side, as it is straight from top to
    // bottom.
    AddRevolution(m, {{radius, h, 1, 0, 1}, {radius, -h, 1, 0, 0}}, segments);
    AddDisc(m, radius, h, 1, segments);
    AddDisc(m, radius, -h, -1, segments);
    return m;
}

MeshData PrimitiveMesh::Cone(float radius, float height, int segments) {
    MeshData m;
    // The side runs along (radius, -height) in the radius-y plane, and (height, radius) is
    // perpendicular to it. The default 0.5 by 1 cone gives (1, 0.5), normalised to about (0.894,
    // 0.447).
    const float h = height * 0.5f;
    // The side's normal leans out by the slope; the tip is one ring of radius 0 so each segment
    // keeps its own normal there.
    AddRevolution(m, {{0, h, height, radius, 1}, {radius, -h, height, radius, 0}}, segments);
    AddDisc(m, radius, -h, -1, segments);
    return m;
}

MeshData PrimitiveMesh::Plane(float size, int cells) {
    MeshData m;
    const float h = size * 0.5f;
    // A row has one more vertex than it has cells: 10 cells give 11 x 11 = 121 vertices and 200
    // triangles. `cells` must be at least 1, because the coordinates are divided by it.
    const uint32_t stride = static_cast<uint32_t>(cells + 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            AddVertex(m, {-h + u * size, 0, -h + v * size}, {0, 1, 0}, {u, v});
        }
    }
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = z * stride + x, b = a + 1, c = a + stride, d = c + 1;
            AddTriangle(m, a, b, d);
            AddTriangle(m, a, d, c);
        }
    }
    return m;
}

MeshData PrimitiveMesh::Wedge(const Vector3& size) {
    MeshData m;
    const Vector3 h = size * 0.5f;
    const Vector3 lowL{-h.x, -h.y, -h.z}, lowR{h.x, -h.y, -h.z};
    const Vector3 backL{-h.x, -h.y, h.z}, backR{h.x, -h.y, h.z};
    const Vector3 topL{-h.x, h.y, h.z}, topR{h.x, h.y, h.z};
    AddQuad(m, lowL, lowR, backR, backL, {0, -1, 0});
    AddQuad(m, backR, backL, topL, topR, {0, 0, 1});
    // The slope rises along (0, size.y, size.z), and this normal is perpendicular to it, pointing
    // up and toward -z. A unit wedge gives about (0, 0.707, -0.707).
    AddQuad(m, lowL, topL, topR, lowR, math::Normalized({0, size.z, -size.y}));
    const Vector3 left{-1, 0, 0}, right{1, 0, 0};
    // C++ doesn't fix the order in which these arguments run, so the vertices may be stored in any
    // order. Each index still refers to its own corner, and AddTriangle corrects the winding.
    AddTriangle(m, AddVertex(m, lowL, left, {0, 0}), AddVertex(m, backL, left, {1, 0}), AddVertex(m, topL, left, {1, 1}));
    AddTriangle(m, AddVertex(m, lowR, right, {0, 0}), AddVertex(m, backR, right, {1, 0}), AddVertex(m, topR, right, {1, 1}));
    return m;
}

} // namespace engine
