/*
 * Builds triangle meshes by sampling a surface as a grid of points with normals and joining
 * neighbouring points with quads. The builders share the small helpers at the top and end with
 * `Finish`, which reads the normals to settle each triangle's winding, so the normals must be
 * right before it runs. `Transform` runs it again, since a matrix can mirror a mesh. Builders
 * leave the colours empty; `Paint` fills them afterwards, and `Append` pads with white, so that a
 * joined mesh has one colour for each vertex.
 */
#include "tools/modelgen/Geometry.h"

#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace modelgen {
namespace {

// The position, normal and uv arrays grow together here, so one index serves all three. `n` may
// have any length but zero, which cannot be normalised.
uint32_t Vertex(MeshData& m, const Vector3& p, const Vector3& n, const Vector2& uv = Vector2(0)) {
    m.vertices.push_back(p);
    m.normals.push_back(glm::normalize(n));
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// The corners must follow one another round the edge, in either direction: 0, 1, 2, 3 gives
// triangles 0 1 2 and 0 2 3, split along the diagonal from a to c.
void Quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Any vector at right angles to `v`.
Vector3 Across(const Vector3& v) {
    // Expects a unit `v`. Near the vertical its cross product with y would shrink to nothing, so x
    // takes over from 0.9 on.
    const Vector3 other = std::fabs(v.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

} // namespace

// Lays a grid over each of the six faces of the sharp box and pulls every point onto the rounded
// surface. `segments` must be at least 1, as it is divided by.
MeshData RoundedBox(const Vector3& size, const Vector3& radii, int segments) {
    MeshData m;
    const Vector3 half = size * 0.5f;
    // A radius larger than half the side would make `inner` negative and turn the clamp range in
    // `place` inside out.
    const Vector3 r = glm::min(radii, half);
    const Vector3 inner = half - r;
    // Coordinates across a face, -1 to 1 of the half size: the flat middle and the rounded bands.
    auto steps = [&](float h, float rr) {
        // The cosine crowds the samples toward the outer edge. With h 0.5, rr 0.08 and one segment
        // the list is -0.5, -0.42, 0.42, 0.5: two bands and the flat middle between them.
        std::vector<float> s;
        for (int k = 0; k <= segments; ++k) s.push_back(-(h - rr) - rr * std::cos(0.5f * Pi * static_cast<float>(k) / segments));
        for (int k = segments; k >= 0; --k) s.push_back((h - rr) + rr * std::cos(0.5f * Pi * static_cast<float>(k) / segments));
        return s;
    };
    const std::vector<float> xs = steps(half.x, r.x), ys = steps(half.y, r.y), zs = steps(half.z, r.z);
    // A point of the unrounded box pulled onto the rounded one.
    auto place = [&](Vector3 p, Vector3& normal) {
        // `c` is the nearest point of the inner box, so `u` is zero along each axis where the
        // point lies in the flat middle. Scaled to unit length and stretched by `r`, it lands on
        // the ellipsoid round that corner.
        const Vector3 c = glm::clamp(p, -inner, inner);
        Vector3 u = p - c;
        for (int i = 0; i < 3; ++i) u[i] = r[i] > 1e-6f ? u[i] / r[i] : 0.0f;
        const float length = glm::length(u);
        u = length > 1e-6f ? u / length : u;
        // On an ellipsoid the normal is not the direction from its centre: each part is divided by
        // its radius once more, or boxes with unequal radii would be shaded wrongly.
        normal = Vector3(r.x > 1e-6f ? u.x / r.x : u.x, r.y > 1e-6f ? u.y / r.y : u.y, r.z > 1e-6f ? u.z / r.z : u.z);
        return c + u * r;
    };
    // The two axes across the face follow `axis` in turn: for y (1) they are z (2) and x (0).
    // Faces do not share vertices, but points on a common rounded edge get the same place and
    // normal from `place`, so no crease shows there.
    auto face = [&](int axis, float sign) {
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        const std::vector<float>& as = a == 0 ? xs : a == 1 ? ys : zs;
        const std::vector<float>& bs = b == 0 ? xs : b == 1 ? ys : zs;
        const uint32_t start = static_cast<uint32_t>(m.vertices.size());
        for (float bv : bs)
            for (float av : as) {
                Vector3 p;
                p[axis] = sign * half[axis];
                p[a] = av;
                p[b] = bv;
                Vector3 n;
                const Vector3 at = place(p, n);
                // With no rounding at this point `place` returns a zero normal, and the face's own
                // direction stands in for it.
                Vertex(m, at, glm::length(n) > 1e-6f ? n : Vector3(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0));
            }
        const uint32_t w = static_cast<uint32_t>(as.size());
        for (uint32_t j = 0; j + 1 < bs.size(); ++j)
            for (uint32_t i = 0; i + 1 < w; ++i)
                Quad(m, start + j * w + i, start + j * w + i + 1, start + (j + 1) * w + i + 1, start + (j + 1) * w + i);
    };
    for (int axis = 0; axis < 3; ++axis) {
        face(axis, 1);
        face(axis, -1);
    }
    // Both faces of an axis were indexed in the same order, so one of each pair still has to be
    // turned.
    Finish(m);
    return m;
}

// Neighbouring outline points must differ, or the band between them has no direction to normalise.
MeshData Lathe(const std::vector<Outline>& outline, int segments) {
    MeshData m;
    const size_t n = outline.size();
    // Each stretch of the outline is its own band, so a sharp point keeps its crease.
    auto bandNormal = [&](size_t i) {
        // Outward only while the outline runs from the bottom up: a wall going straight up has d =
        // (0, 1), which gives (1, 0), away from the axis.
        const Vector2 d(outline[i + 1].radius - outline[i].radius, outline[i + 1].height - outline[i].height);
        return glm::normalize(Vector2(d.y, -d.x)); // outward in (radius, height)
    };
    // `band` is the stretch asking for the normal. It matters only at a sharp point or an end; a
    // smooth point averages the stretches on both sides whichever one asks.
    auto pointNormal = [&](size_t i, size_t band) {
        if (outline[i].sharp || (i == 0) || (i + 1 == n)) {
            // A point on the axis closes the shape (outlines run from the bottom up).
            if (outline[i].radius < 1e-5f) return Vector2(0, i == 0 ? -1.0f : 1.0f);
            return bandNormal(band);
        }
        return glm::normalize(bandNormal(i - 1) + bandNormal(i));
    };
    // A ring of vertices round the axis at one point of the outline; its first index.
    auto ring = [&](size_t i, const Vector2& normal) {
        // The last vertex repeats the first at a full turn, so the quads can use s + 1 without
        // wrapping round.
        const uint32_t start = static_cast<uint32_t>(m.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Pi * static_cast<float>(s) / segments;
            const float c = std::cos(a), sn = std::sin(a);
            Vertex(m, {outline[i].radius * c, outline[i].height, outline[i].radius * sn}, {normal.x * c, normal.y, normal.x * sn});
        }
        return start;
    };
    // A smooth point's normal is the same for the bands on either side, so they share its ring;
    // a sharp one gives each band a ring of its own.
    uint32_t previousTop = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Three outline points with a smooth middle make three rings; a sharp middle makes four,
        // since the second band starts with its own.
        const uint32_t bottom = i > 0 && !outline[i].sharp ? previousTop : ring(i, pointNormal(i, i));
        const uint32_t top = ring(i + 1, pointNormal(i + 1, i));
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) Quad(m, bottom + s, bottom + s + 1, top + s + 1, top + s);
        previousTop = top;
    }
    // Ends that stop short of the axis are closed with a flat cap.
    auto cap = [&](const Outline& o, float side) {
        // An end on the axis is already closed by its band, and a cap there would have no area.
        if (o.radius < 1e-5f) return;
        // The cap needs its own rim vertices, because its normals point straight along the axis
        // and the wall's do not.
        const uint32_t centre = Vertex(m, {0, o.height, 0}, {0, side, 0});
        const uint32_t start = static_cast<uint32_t>(m.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Pi * static_cast<float>(s) / segments;
            Vertex(m, {o.radius * std::cos(a), o.height, o.radius * std::sin(a)}, {0, side, 0});
        }
        for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {centre, start + s, start + s + 1});
    };
    cap(outline.front(), -1);
    cap(outline.back(), 1);
    Finish(m);
    return m;
}

MeshData Tube(const std::vector<Vector3>& path, float radius, int segments, bool closed) {
    MeshData m;
    const size_t n = path.size();
    if (n < 2) return m;
    auto tangent = [&](size_t i) {
        // At an open end the point itself stands in for the missing neighbour, so the tangent
        // follows the single stretch there. The two points used must differ, so a closed path
        // needs at least three.
        const Vector3 prev = i > 0 ? path[i - 1] : (closed ? path[n - 1] : path[i]);
        const Vector3 next = i + 1 < n ? path[i + 1] : (closed ? path[0] : path[i]);
        return glm::normalize(next - prev);
    };
    Vector3 normal = Across(tangent(0));
    // A closed tube repeats the ring at its first point, so the strip of quads below joins up
    // without a special case.
    const size_t rings = closed ? n + 1 : n;
    for (size_t k = 0; k < rings; ++k) {
        const size_t i = k % n;
        // The last ring's normal is flattened against this tangent, which keeps the rings lined
        // up. It fails if the path turns so sharply that the old normal lies along the new
        // tangent.
        const Vector3 t = tangent(i);
        // Carried along the path without twisting.
        normal = glm::normalize(normal - t * glm::dot(normal, t));
        const Vector3 binormal = glm::cross(t, normal);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Pi * static_cast<float>(s) / segments;
            const Vector3 out = normal * std::cos(a) + binormal * std::sin(a);
            Vertex(m, path[i] + out * radius, out);
        }
    }
    const uint32_t w = static_cast<uint32_t>(segments + 1);
    for (uint32_t k = 0; k + 1 < rings; ++k)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
            Quad(m, k * w + s, k * w + s + 1, (k + 1) * w + s + 1, (k + 1) * w + s);
    if (!closed) {
        for (int end = 0; end < 2; ++end) {
            const size_t i = end ? n - 1 : 0;
            const Vector3 t = tangent(i) * (end ? 1.0f : -1.0f);
            const uint32_t centre = Vertex(m, path[i], t);
            const uint32_t ring = static_cast<uint32_t>(end ? (rings - 1) * w : 0);
            const uint32_t start = static_cast<uint32_t>(m.vertices.size());
            // The rim is copied to give it the cap's normal. `Vertex` receives a reference into
            // the array it grows; push_back allows that, and `p` is not read again afterwards.
            for (uint32_t s = 0; s < w; ++s) Vertex(m, m.vertices[ring + s], t);
            for (uint32_t s = 0; s + 1 < w; ++s) m.indices.insert(m.indices.end(), {centre, start + s, start + s + 1});
        }
    }
    Finish(m);
    return m;
}

// Rows run from the bottom pole (v = 0) to the top. All points of a pole's row coincide, so half
// the triangles next to it have no area.
MeshData Ellipsoid(const Vector3& size, int segments, int rings) {
    MeshData m;
    const Vector3 half = size * 0.5f;
    for (int j = 0; j <= rings; ++j) {
        const float v = Pi * static_cast<float>(j) / rings;
        for (int i = 0; i <= segments; ++i) {
            const float u = 2 * Pi * static_cast<float>(i) / segments;
            const Vector3 unit(std::sin(v) * std::cos(u), -std::cos(v), std::sin(v) * std::sin(u));
            // Dividing by the half size tilts the normals to suit the squashed shape; the lower
            // limit avoids dividing by zero on a flat axis.
            Vertex(m, unit * half, unit / glm::max(half, Vector3(1e-4f)));
        }
    }
    const uint32_t w = static_cast<uint32_t>(segments + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(rings); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) Quad(m, j * w + i, j * w + i + 1, (j + 1) * w + i + 1, (j + 1) * w + i);
    Finish(m);
    return m;
}

MeshData Sheet(float width, float height, int columns, int rows, const std::function<float(float, float)>& wave) {
    MeshData m;
    auto at = [&](float x, float y) { return Vector3(x * width, (y - 0.5f) * height, wave(x, y)); };
    for (int side = 0; side < 2; ++side) {
        const uint32_t start = static_cast<uint32_t>(m.vertices.size());
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i) {
                const float x = static_cast<float>(i) / columns, y = static_cast<float>(j) / rows;
                const float e = 0.01f;
                // The slope comes from samples on either side, so `wave` is also called a little
                // outside its range, from -0.01 to 1.01.
                const Vector3 dx = at(x + e, y) - at(x - e, y), dy = at(x, y + e) - at(x, y - e);
                Vector3 normal = glm::normalize(glm::cross(dy, dx));
                // The second side's grid is indexed like the first; its reversed normals are what
                // make `Finish` turn its triangles.
                if (side) normal = -normal;
                // The back is set a hair behind the front, so the two never fight for a pixel.
                Vertex(m, at(x, y) + normal * -0.002f, normal, {x, y});
            }
        const uint32_t w = static_cast<uint32_t>(columns + 1);
        for (uint32_t j = 0; j < static_cast<uint32_t>(rows); ++j)
            for (uint32_t i = 0; i < static_cast<uint32_t>(columns); ++i)
                Quad(m, start + j * w + i, start + j * w + i + 1, start + (j + 1) * w + i + 1, start + (j + 1) * w + i);
    }
    Finish(m);
    return m;
}

void Transform(MeshData& mesh, const engine::Matrix4& transform) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretching x by 2 turns (1, 1, 0) toward (0.5, 1, 0). No scale may be zero, as the matrix
    // must have an inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vector3& v : mesh.vertices) v = Vector3(transform * engine::Vector4(v, 1));
    for (Vector3& n : mesh.normals) n = glm::normalize(normalMatrix * n);
    Finish(mesh);
}

void Paint(MeshData& mesh, const Color& color) {
    mesh.colors.assign(mesh.vertices.size(), color);
}

// The callback sees positions and normals as they are now, so painting by height gives different
// results before and after `Transform`.
void Paint(MeshData& mesh, const std::function<Color(const Vector3&, const Vector3&)>& color) {
    mesh.colors.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.colors[i] = color(mesh.vertices[i], mesh.normals[i]);
}

void Append(MeshData& into, const MeshData& part) {
    // Taken before anything is added: it is the shift that makes the part's indices point at its
    // copied vertices.
    const uint32_t base = static_cast<uint32_t>(into.vertices.size());
    // A part without colours joins others that have them as white.
    if (into.colors.size() < into.vertices.size()) into.colors.resize(into.vertices.size(), Color::White());
    // `part` must not be `into` itself, since a vector cannot insert a range of its own elements.
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
    into.uv.insert(into.uv.end(), part.uv.begin(), part.uv.end());
    into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
    into.colors.resize(into.vertices.size(), Color::White());
    for (uint32_t i : part.indices) into.indices.push_back(base + i);
}

void Finish(MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[i]];
        const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 facing = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
        // Swapping two corners reverses the triangle. Corners (0,0,0), (1,0,0), (0,1,0) have the
        // cross product (0,0,1); with normals toward -z the dot product is -3, so b and c change
        // places. A triangle without area gives 0 and is left alone, and a second run changes
        // nothing.
        if (glm::dot(glm::cross(b - a, c - a), facing) < 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

engine::Matrix4 At(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
    // Read from the right: scale, then rotation, then position. Without rotation, scale 2 and
    // position (0, 3, 0) take (1, 0, 0) to (2, 3, 0).
    return glm::translate(engine::Matrix4(1.0f), position) * glm::mat4_cast(engine::math::Euler(eulerDegrees)) *
           glm::scale(engine::Matrix4(1.0f), scale);
}

} // namespace modelgen
