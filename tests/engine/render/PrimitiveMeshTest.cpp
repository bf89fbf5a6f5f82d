/*
 * Checks the generated meshes for consistent arrays, size, closed surfaces and outward faces. A
 * table of shapes feeds the same three parameterised tests, each of which builds the mesh afresh
 * from its type. Edges and centres are judged on welded positions, because one corner may be
 * stored several times with different normals or uv. Two further tests cover meshes built with
 * explicit sizes and the direction of the wedge.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using engine::MeshData;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Vector3;

// The expected form of one primitive: min and max are the corners of its bounding box, and closed
// tells whether it encloses a volume. The name also becomes part of the test's name, so it must be
// unique and use only letters, digits or underscores.
struct Shape {
    const char* name;
    PrimitiveType type;
    bool closed;
    Vector3 min, max;
};

const Shape shapes[] = {
    {"box", PrimitiveType::Box, true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", PrimitiveType::Sphere, true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"capsule", PrimitiveType::Capsule, true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"cylinder", PrimitiveType::Cylinder, true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"cone", PrimitiveType::Cone, true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"plane", PrimitiveType::Plane, false, {-5, 0, -5}, {5, 0, 5}},
    {"wedge", PrimitiveType::Wedge, true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
};

// Vertices split at hard edges and seams are welded by position before looking at edges.
using Key = std::tuple<long, long, long>;
// Rounds to steps of 0.0001, so 0.5 becomes 5000 and tiny differences from trigonometry vanish.
// Integers also make 0 and -0 the same key. Corners closer together than a step may merge, so this
// suits only meshes of about this size.
Key Weld(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

class PrimitiveMeshTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveMeshTest, ArraysAgreeAndFillTheDocumentedBox) {
    const Shape& s = GetParam();
    const MeshData m = PrimitiveMesh::Create(s.type);
    ASSERT_GT(m.TriangleCount(), 0u);
    EXPECT_EQ(m.indices.size() % 3, 0u);
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uv.size(), m.vertices.size());
    // Fatal, because the other tests use these indices to read the vertex array.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vector3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    Vector3 min, max;
    m.Bounds(min, max);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(min[a], s.min[a], 1e-4f) << s.name << " axis " << a;
        EXPECT_NEAR(max[a], s.max[a], 1e-4f) << s.name << " axis " << a;
    }
}

// In a closed surface wound one way, neighbours run along their common edge in opposite
// directions: one triangle has a to b, the other b to a. Counting directed edges therefore finds
// holes, doubled faces and flipped triangles together.
TEST_P(PrimitiveMeshTest, SolidsAreClosedWithEveryEdgeSharedByTwoOppositeTriangles) {
    const Shape& s = GetParam();
    const MeshData m = PrimitiveMesh::Create(s.type);
    std::map<std::pair<Key, Key>, int> directed;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key a = Weld(m.vertices[m.indices[t + e]]);
            // The remainder closes the triangle: the edges are 0 to 1, 1 to 2 and 2 to 0.
            const Key b = Weld(m.vertices[m.indices[t + (e + 1) % 3]]);
            ++directed[{a, b}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        EXPECT_LE(count, 1) << s.name << ": an edge is used twice in the same direction";
        // An edge with no partner lies on a border. The plane must have some along its rim, the
        // solids none.
        if (!directed.count({edge.second, edge.first})) ++open;
    }
    if (s.closed) {
        EXPECT_EQ(open, 0) << s.name;
    } else {
        EXPECT_GT(open, 0) << s.name;
    }
}

TEST_P(PrimitiveMeshTest, TrianglesFaceOutward) {
    const Shape& s = GetParam();
    const MeshData m = PrimitiveMesh::Create(s.type);
    // The mean of the distinct corner positions lies inside every convex primitive.
    std::map<Key, Vector3> distinct;
    // Keeping one vertex per position stops seams and poles, where many vertices coincide, from
    // pulling the centre towards them.
    for (const Vector3& v : m.vertices) distinct[Weld(v)] = v;
    Vector3 centre(0);
    for (const auto& [key, v] : distinct) centre += v / static_cast<float>(distinct.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], c = m.vertices[m.indices[t + 2]];
        // The cross product points to the side from which the corners run counter-clockwise. A
        // triangle with no area gives zero and so fails the strict comparison below.
        const Vector3 face = glm::cross(b - a, c - a);
        const Vector3 normals = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        ASSERT_GT(glm::dot(face, normals), 0.0f) << s.name << " triangle " << t / 3;
        // Every primitive but the plane is convex, so its faces look away from its centre.
        if (s.closed) {
            // The vector runs from the mesh centre to the triangle's middle. The plane is left out
            // because its centre lies in its own surface, where this product would be zero.
            ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f) << s.name << " triangle " << t / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshSizes, BoxAndCapsuleFollowTheirArguments) {
    Vector3 min, max;
    // Box takes full edge lengths, so a height of 4 reaches up to 2.
    PrimitiveMesh::Box({2, 4, 6}).Bounds(min, max);
    EXPECT_EQ(max, Vector3(1, 2, 3));
    // The 3 is the total height with both round ends included, giving 1.5 each way; the radius is
    // not added to it.
    PrimitiveMesh::Capsule(0.25f, 3.0f).Bounds(min, max);
    EXPECT_NEAR(max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(max.x, 0.25f, 1e-5f);
    EXPECT_NEAR(min.y, -1.5f, 1e-5f);
}

TEST(PrimitiveMeshSizes, WedgeSlopeRisesTowardForward) {
    const MeshData m = PrimitiveMesh::Wedge();
    for (const Vector3& v : m.vertices) {
        // Picks the vertices of the upper edge, at height 0.5; those at the bottom may lie at
        // either end.
        if (v.y > 0.4f) {
            EXPECT_GT(v.z, 0.4f) << "the high edge of the ramp is at the front";
        }
    }
}

} // namespace
