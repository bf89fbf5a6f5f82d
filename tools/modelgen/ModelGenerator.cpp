// skyclimb_modelgen <content dir>: builds the game's shipped models and writes each as a binary
// glTF file in <content dir>/Models: the course's rounded blocks, the gates' arch and the
// portals' ring, the ship, the lift, the checkpoint flag, the spring, the bomb, the coin, the
// climber's smoother limbs, hands and feet, and each world's distant scenery. Each model is
// built to the size of the shape it stands in for, so a template swaps its mesh and keeps its
// transform and colliders. Any model can be replaced by one made in a modelling tool (same file
// name, same node names).
#include "tools/modelgen/GlbFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace modelgen;

namespace {

Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}

// A small repeatable noise for the scenery's rough shapes.
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

struct Random {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

MeshData Painted(MeshData mesh, const Color& c) {
    Paint(mesh, c);
    return mesh;
}

MeshData Moved(MeshData mesh, const engine::Matrix4& m) {
    Transform(mesh, m);
    return mesh;
}

// A cylinder of `radius` from y0 to y1 with its edges bevelled by `bevel`.
MeshData Drum(float radius, float y0, float y1, float bevel, int segments = 32) {
    return Lathe({{0, y0}, {radius - bevel, y0, true}, {radius, y0 + bevel, true}, {radius, y1 - bevel, true},
                  {radius - bevel, y1, true}, {0, y1}},
                 segments);
}

// A flat five-pointed star of `outer` radius in the x-y plane, `depth` thick toward -z from z = 0.
MeshData Star(float outer, float inner, float depth) {
    MeshData m;
    std::vector<Vector3> ring;
    for (int i = 0; i < 10; ++i) {
        const float a = Pi / 2 + static_cast<float>(i) * Pi / 5;
        const float r = i % 2 ? inner : outer;
        ring.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    auto vertex = [&](const Vector3& p, const Vector3& n) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.uv.push_back(Vector2(0));
        return static_cast<uint32_t>(m.vertices.size() - 1);
    };
    for (float z : {0.0f, -depth}) {
        const Vector3 n(0, 0, z == 0 ? -1.0f : 1.0f);
        const uint32_t c = vertex({0, 0, z}, n);
        for (int i = 0; i < 10; ++i) {
            const uint32_t a = vertex(ring[static_cast<size_t>(i)] + Vector3(0, 0, z), n);
            const uint32_t b = vertex(ring[static_cast<size_t>((i + 1) % 10)] + Vector3(0, 0, z), n);
            m.indices.insert(m.indices.end(), {c, a, b});
        }
    }
    for (int i = 0; i < 10; ++i) {
        const Vector3 a = ring[static_cast<size_t>(i)], b = ring[static_cast<size_t>((i + 1) % 10)];
        const Vector3 n = glm::normalize(Vector3(b.y - a.y, a.x - b.x, 0));
        const Vector3 out = glm::dot(n, (a + b) * 0.5f) < 0 ? -n : n;
        const uint32_t p = vertex(a, out), q = vertex(b, out), r = vertex(b - Vector3(0, 0, depth), out), s = vertex(a - Vector3(0, 0, depth), out);
        m.indices.insert(m.indices.end(), {p, q, r, p, r, s});
    }
    Finish(m);
    return m;
}

// ---- the course ----

std::vector<Part> Blocks() {
    // A unit block for each way the course stretches one: about as wide as tall, a flat slab
    // (decks, pads, panes: stretched along x and z), a tall post and a beam along z. Each keeps edges of about
    // 0.1 m once stretched to its usual size.
    return {{"Cube", RoundedBox({1, 1, 1}, {0.08f, 0.08f, 0.08f}, 1)},
            {"Slab", RoundedBox({1, 1, 1}, {0.025f, 0.2f, 0.025f}, 1)},
            {"Post", RoundedBox({1, 1, 1}, {0.22f, 0.02f, 0.22f}, 1)},
            {"Beam", RoundedBox({1, 1, 1}, {0.22f, 0.22f, 0.02f}, 1)},
            // In the built-in cylinder's place: radius 0.5, height 2.
            {"Drum", Drum(0.5f, -1, 1, 0.05f, 40)}};
}

// A world gate: a stone arch on two pillars, and the glowing surface inside it (x from -1.6 to
// 1.6, up to 3.5 m).
std::vector<Part> Gate() {
    MeshData arch;
    for (float side : {-1.6f, 1.6f}) {
        Append(arch, Moved(RoundedBox({0.6f, 0.3f, 0.7f}, {0.06f, 0.06f, 0.06f}), At({side, 0.15f, 0})));
        Append(arch, Moved(RoundedBox({0.42f, 2.0f, 0.5f}, {0.07f, 0.05f, 0.07f}), At({side, 1.3f, 0})));
        Append(arch, Moved(RoundedBox({0.56f, 0.18f, 0.62f}, {0.05f, 0.05f, 0.05f}), At({side, 2.35f, 0})));
    }
    // The round top, in stones with a keystone.
    const int stones = 9;
    for (int i = 0; i < stones; ++i) {
        const float a0 = Pi * static_cast<float>(i) / stones, a1 = Pi * static_cast<float>(i + 1) / stones;
        const float mid = 0.5f * (a0 + a1), r = 1.6f;
        const Vector3 centre(r * std::cos(mid), 2.44f + r * std::sin(mid), 0);
        const float length = 2 * r * std::sin(0.5f * (a1 - a0)) - 0.04f;
        const bool key = i == stones / 2;
        Append(arch, Moved(RoundedBox({key ? 0.55f : 0.45f, length, key ? 0.62f : 0.5f}, {0.05f, 0.05f, 0.05f}),
                           At(centre, {0, 0, mid * 180 / Pi - 90})));
    }
    // The surface: a panel with a round top, a hair thick, inside the arch.
    MeshData surface;
    {
        const int steps = 24;
        const float w = 1.38f, top = 2.44f, r = 1.38f;
        std::vector<Vector3> outline;
        outline.push_back({-w, 0.05f, 0});
        outline.push_back({w, 0.05f, 0});
        for (int i = 0; i <= steps; ++i) {
            const float a = Pi * static_cast<float>(i) / steps;
            outline.push_back({r * std::cos(a), top + r * std::sin(a), 0});
        }
        for (float z : {-0.025f, 0.025f}) {
            const uint32_t c = static_cast<uint32_t>(surface.vertices.size());
            surface.vertices.push_back({0, 1.9f, z});
            surface.normals.push_back({0, 0, z < 0 ? -1.0f : 1.0f});
            surface.uv.push_back({0.5f, 0.5f});
            for (const Vector3& p : outline) {
                surface.vertices.push_back(p + Vector3(0, 0, z));
                surface.normals.push_back({0, 0, z < 0 ? -1.0f : 1.0f});
                surface.uv.push_back({p.x / (2 * w) + 0.5f, p.y / 4});
            }
            for (uint32_t i = 1; i <= outline.size(); ++i)
                surface.indices.insert(surface.indices.end(), {c, c + i, c + (i % static_cast<uint32_t>(outline.size())) + 1});
        }
        Finish(surface);
    }
    return {{"Arch", arch}, {"Surface", surface}};
}

// A portal: a ring standing on a plinth, with its surface inside (about 3.2 m across).
std::vector<Part> Portal() {
    MeshData ring;
    std::vector<Vector3> circle;
    const float r = 1.55f;
    const Vector3 centre(0, 1.95f, 0);
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 48;
        circle.push_back(centre + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    Append(ring, Tube(circle, 0.2f, 14, true));
    // Studs round the ring, and the plinth it stands on.
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 8 + Pi / 8;
        Append(ring, Moved(Ellipsoid({0.2f, 0.2f, 0.5f}, 12, 8), At(centre + Vector3(r * std::cos(a), r * std::sin(a), 0))));
    }
    Append(ring, Moved(RoundedBox({1.6f, 0.3f, 0.8f}, {0.1f, 0.1f, 0.1f}), At({0, 0.15f, 0})));
    Append(ring, Moved(RoundedBox({0.6f, 0.3f, 0.5f}, {0.08f, 0.08f, 0.08f}), At({0, 0.38f, 0})));
    MeshData surface = Lathe({{0, -0.02f}, {r - 0.1f, -0.02f, true}, {r - 0.1f, 0.02f, true}, {0, 0.02f}}, 48);
    Transform(surface, At(centre, {90, 0, 0}));
    return {{"Ring", ring}, {"Surface", surface}};
}

// The ship: a round-bottomed hull with a deck (2.4 m by 3.2 m, the deck's top at y = 0), a bow,
// low rails, a mast and a sail, in its own colours.
std::vector<Part> Ship() {
    MeshData boat;
    const Color wood = Hex(0x9A6235), dark = Hex(0x6B3F22), sail = Hex(0xF6F1E4), stripe = Hex(0xD9473B);
    // The hull as rings along z: each a U whose width narrows toward the bow.
    const int sections = 16, around = 14;
    MeshData hull;
    for (int s = 0; s <= sections; ++s) {
        const float t = static_cast<float>(s) / sections;
        const float z = -1.6f + 3.3f * t;
        const float bowPinch = t > 0.7f ? std::cos((t - 0.7f) / 0.3f * Pi / 2) : 1.0f;
        const float halfWidth = 1.2f * std::max(0.08f, bowPinch * (t < 0.08f ? 0.92f + t : 1.0f));
        const float depth = 0.75f - 0.15f * t;
        const float rise = t > 0.75f ? (t - 0.75f) * 1.2f : 0.0f;
        for (int a = 0; a <= around; ++a) {
            const float u = Pi * static_cast<float>(a) / around; // 0 at one gunwale, pi at the other
            const Vector3 p(halfWidth * std::cos(u), rise - depth * std::sin(u), z);
            hull.vertices.push_back(p);
            hull.normals.push_back(glm::normalize(Vector3(std::cos(u) / halfWidth, -std::sin(u) / depth, 0)));
            hull.uv.push_back({t, static_cast<float>(a) / around});
        }
    }
    const uint32_t w = around + 1;
    for (uint32_t s = 0; s < sections; ++s)
        for (uint32_t a = 0; a < around; ++a) hull.indices.insert(hull.indices.end(), {s * w + a, s * w + a + 1, (s + 1) * w + a + 1, s * w + a, (s + 1) * w + a + 1, (s + 1) * w + a});
    Finish(hull);
    Paint(hull, [&](const Vector3& p, const Vector3&) { return p.y > -0.22f && p.y < -0.1f ? stripe : wood; });
    Append(boat, hull);
    Append(boat, Painted(RoundedBox({2.3f, 0.12f, 3.1f}, {0.04f, 0.04f, 0.04f}), dark));
    Append(boat, Painted(Moved(RoundedBox({2.2f, 0.12f, 3.0f}, {0.03f, 0.03f, 0.03f}), At({0, -0.02f, 0})), wood));
    // The bow board and the side rails, where the colliders stand.
    Append(boat, Painted(Moved(RoundedBox({2.2f, 0.55f, 0.24f}, {0.08f, 0.08f, 0.08f}), At({0, 0.28f, 1.45f})), dark));
    for (float side : {-1.05f, 1.05f}) {
        Append(boat, Painted(Moved(RoundedBox({0.2f, 0.12f, 3.1f}, {0.05f, 0.05f, 0.05f}), At({side, 0.56f, 0})), dark));
        for (float z : {-1.3f, -0.45f, 0.4f, 1.25f})
            Append(boat, Painted(Moved(RoundedBox({0.1f, 0.5f, 0.1f}, {0.03f, 0.03f, 0.03f}), At({side, 0.3f, z})), wood));
    }
    // The mast stands at the stern, clear of the rider's path, with a boom and a sail.
    Append(boat, Painted(Moved(Drum(0.07f, 0, 3.4f, 0.02f, 16), At({0, 0, -1.2f})), dark));
    Append(boat, Painted(Moved(Tube({{0, 1.0f, -1.2f}, {0, 1.0f, 0.9f}}, 0.05f, 10), At({0, 0, 0})), dark));
    MeshData cloth = Sheet(2.0f, 2.2f, 10, 8, [](float x, float y) { return 0.25f * std::sin(x * Pi) * (0.6f + 0.4f * y); });
    Transform(cloth, At({0, 2.15f, -1.15f}, {0, -90, 0}));
    Paint(cloth, [&](const Vector3& p, const Vector3&) { return p.y > 2.3f && p.y < 2.55f ? stripe : sail; });
    Append(boat, cloth);
    Append(boat, Painted(Moved(Ellipsoid({0.18f, 0.18f, 0.18f}, 12, 8), At({0, 3.45f, -1.2f})), stripe));
    return {{"Ship", boat}};
}

// The lift: a deck (2.8 m square, its top at y = 0) in a cage of corner posts, side rails and a
// roof frame.
std::vector<Part> Lift() {
    MeshData cage;
    const Color metal = Hex(0xC9CDD3), bolt = Hex(0xF2C14E);
    Append(cage, RoundedBox({2.8f, 0.4f, 2.8f}, {0.08f, 0.08f, 0.08f}, 2));
    Transform(cage, At({0, -0.2f, 0}));
    Paint(cage, Color::White());
    const float h = 2.3f, e = 1.3f;
    for (float x : {-e, e})
        for (float z : {-e, e}) Append(cage, Painted(Tube({{x, 0, z}, {x, h, z}}, 0.07f, 10), metal));
    for (float x : {-e, e}) {
        Append(cage, Painted(Tube({{x, 1.0f, -e}, {x, 1.0f, e}}, 0.05f, 8), metal));
        Append(cage, Painted(Tube({{x, h, -e}, {x, h, e}}, 0.06f, 8), metal));
    }
    for (float z : {-e, e}) Append(cage, Painted(Tube({{-e, h, z}, {e, h, z}}, 0.06f, 8), metal));
    // Bolts on the roof's corners.
    for (float x : {-e, e})
        for (float z : {-e, e}) Append(cage, Painted(Moved(Ellipsoid({0.2f, 0.2f, 0.2f}, 10, 6), At({x, h, z})), bolt));
    return {{"Cage", cage}};
}

// The checkpoint flag: a pole from the ground to 2.2 m with a ball on top, and a cloth that
// ripples as if in a breeze, hung from the pole toward +x.
std::vector<Part> Flag() {
    MeshData pole = Drum(0.05f, 0, 2.2f, 0.015f, 16);
    Append(pole, Moved(Ellipsoid({0.14f, 0.14f, 0.14f}, 12, 8), At({0, 2.24f, 0})));
    Append(pole, Drum(0.14f, 0, 0.08f, 0.02f, 20));
    MeshData cloth = Sheet(0.78f, 0.5f, 16, 6, [](float x, float y) {
        return 0.06f * x * std::sin(x * 2.6f * Pi + 0.6f) + 0.015f * std::sin(y * Pi * 2 + x * 4);
    });
    Transform(cloth, At({0.04f, 1.88f, 0}));
    return {{"Pole", pole}, {"Cloth", cloth}};
}

// The spring pad, at the size it is shown (0.7 m across, 0.4 m tall): a base plate, a coil and a
// cushioned top.
std::vector<Part> Spring() {
    MeshData spring;
    const Color metal = Hex(0xB8BEC6);
    Append(spring, Painted(Drum(0.66f, -0.2f, -0.14f, 0.02f, 40), metal));
    std::vector<Vector3> coil;
    const int turns = 4, steps = 24 * turns;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float a = 2 * Pi * turns * t;
        const float r = 0.6f - 0.08f * std::sin(t * Pi);
        coil.push_back({r * std::cos(a), -0.12f + 0.2f * t, r * std::sin(a)});
    }
    Append(spring, Painted(Tube(coil, 0.04f, 10), metal));
    // The top, narrower than the coil so the coil shows round it: white, so the pad takes the
    // course's spring colour from its material.
    Append(spring, Lathe({{0, 0.08f}, {0.5f, 0.08f, true}, {0.56f, 0.12f}, {0.55f, 0.18f}, {0.44f, 0.205f}, {0, 0.21f}}, 40));
    spring.colors.resize(spring.vertices.size(), Color::White());
    return {{"Spring", spring}};
}

// The bomb, squat enough to be landed on (1.2 m across, 0.5 m tall): a dark shell with bands, a
// cap and a curled fuse with its spark.
std::vector<Part> Bomb() {
    MeshData bomb;
    const Color band = Hex(0xE2B33C), cap = Hex(0x8C8F96), fuse = Hex(0xC9A36B), spark = Hex(0xFFD25A);
    MeshData shell = Ellipsoid({1.2f, 0.5f, 1.2f}, 32, 18);
    Transform(shell, At({0, 0.05f, 0}));
    Paint(shell, [&](const Vector3& p, const Vector3&) { return std::fabs(p.y - 0.05f) < 0.035f ? band : Hex(0x2E3038); });
    Append(bomb, shell);
    Append(bomb, Painted(Drum(0.2f, 0.26f, 0.36f, 0.02f, 24), cap));
    std::vector<Vector3> curl;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        curl.push_back({0.18f * std::sin(t * Pi * 0.9f), 0.34f + 0.2f * t, 0.1f * std::sin(t * Pi * 1.6f)});
    }
    Append(bomb, Painted(Tube(curl, 0.03f, 8), fuse));
    Append(bomb, Painted(Moved(Ellipsoid({0.11f, 0.11f, 0.11f}, 10, 6), At(curl.back())), spark));
    return {{"Bomb", bomb}};
}

// The coin, facing along z (0.6 m across, 0.1 m thick): a raised rim round a recessed face with
// a star on each side.
std::vector<Part> Coin() {
    MeshData coin = Lathe({{0, -0.032f},
                           {0.215f, -0.032f, true},
                           {0.235f, -0.05f, true},
                           {0.285f, -0.05f, true},
                           {0.3f, -0.032f},
                           {0.3f, 0.032f},
                           {0.285f, 0.05f, true},
                           {0.235f, 0.05f, true},
                           {0.215f, 0.032f, true},
                           {0, 0.032f}},
                          24);
    Transform(coin, At({0, 0, 0}, {90, 0, 0}));
    Append(coin, Moved(Star(0.16f, 0.07f, 0.018f), At({0, 0, -0.03f})));
    Append(coin, Moved(Star(0.16f, 0.07f, 0.018f), At({0, 0, 0.03f}, {0, 180, 0})));
    return {{"Coin", coin}};
}

// ---- the climber ----

// Each part fills the box of the built-in shape it replaces, so a skin swaps the mesh and keeps
// its scale: a limb in the capsule's place (1 across, 2 tall), a hand and a ball in the sphere's
// (1 across), a shoe in the box's (1 by 1 by 1).
std::vector<Part> Character() {
    // A limb, fuller at the top and tapering toward the joint below.
    std::vector<Outline> limb;
    for (int i = 0; i <= 8; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / 8;
        limb.push_back({0.44f * std::sin(a), -1 + 0.44f - 0.44f * std::cos(a)});
    }
    for (int i = 1; i < 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        const float bulge = 0.44f + 0.06f * std::sin(t * Pi) * (1 - t * 0.4f) + 0.04f * t;
        limb.push_back({bulge, -1 + 0.44f + t * (2 - 2 * 0.48f)});
    }
    for (int i = 0; i <= 8; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / 8;
        limb.push_back({0.48f * std::cos(a), 1 - 0.48f + 0.48f * std::sin(a)});
    }
    MeshData limbMesh = Lathe(limb, 16);

    // A mitten: a rounded palm, a fist of fingers and a thumb toward the body (x) and forward.
    // (As coarse as a hand on a phone's screen needs: the climber is remade every drawn frame.)
    MeshData hand = Ellipsoid({0.78f, 0.95f, 0.62f}, 16, 12);
    Append(hand, Moved(Ellipsoid({0.74f, 0.5f, 0.6f}, 14, 10), At({0, -0.28f, 0.08f})));
    MeshData thumb = Lathe({{0, -0.22f}, {0.14f, -0.18f}, {0.16f, 0}, {0.13f, 0.18f}, {0, 0.24f}}, 10);
    Append(hand, Moved(thumb, At({0, -0.05f, 0.3f}, {-50, 0, 0})));

    // A shoe: rounded all round, the toe fuller than the heel, with a sole.
    MeshData shoe = RoundedBox({0.94f, 0.8f, 0.96f}, {0.35f, 0.3f, 0.4f}, 3);
    Transform(shoe, At({0, 0.08f, 0}));
    Append(shoe, Moved(RoundedBox({1.0f, 0.24f, 1.0f}, {0.2f, 0.1f, 0.3f}, 2), At({0, -0.38f, 0})));
    // The sole is darker than the shoe's colour.
    Paint(shoe, [](const Vector3& p, const Vector3&) { return p.y < -0.28f ? Color{0.35f, 0.33f, 0.32f, 1} : Color::White(); });

    return {{"Limb", limbMesh}, {"Hand", hand}, {"Foot", shoe}, {"Ball", Ellipsoid({1, 1, 1}, 16, 12)}};
}

// ---- distant scenery ----

// A rough floating island: a grassy top and a rock that hangs down to a point.
MeshData Island(float radius, const Color& top, const Color& rock, int seed) {
    std::vector<Outline> outline = {{0, -radius * 1.1f},           {radius * 0.35f, -radius * 0.75f}, {radius * 0.75f, -radius * 0.35f},
                                    {radius, -radius * 0.05f},       {radius * 0.98f, 0.0f, true},      {radius * 0.7f, radius * 0.08f},
                                    {0, radius * 0.1f}};
    MeshData m = Lathe(outline, 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector3& v = m.vertices[i];
        const float angle = std::atan2(v.z, v.x);
        const int cell = static_cast<int>((angle + Pi) / (2 * Pi) * 12) % 12;
        const float bump = 0.85f + 0.3f * Hash(cell, static_cast<int>(v.y * 4), seed);
        v.x *= bump;
        v.z *= bump;
    }
    Paint(m, [&](const Vector3& p, const Vector3& n) { return p.y > -0.02f * radius && n.y > 0.3f ? top : rock; });
    return m;
}

MeshData Tree(const Vector3& at, float height, const Color& leaves) {
    MeshData tree = Painted(Drum(height * 0.06f, 0, height * 0.5f, 0.01f, 6), Hex(0x7A5232));
    Append(tree, Painted(Moved(Ellipsoid({height * 0.55f, height * 0.6f, height * 0.55f}, 6, 4), At({0, height * 0.7f, 0})), leaves));
    Transform(tree, At(at));
    return tree;
}

MeshData CloudPuff(Random& rng, const Vector3& at, float size, const Color& c) {
    MeshData cloud;
    const int puffs = 4 + static_cast<int>(rng.Next() * 3);
    for (int i = 0; i < puffs; ++i) {
        const float s = size * rng.Range(0.5f, 1.0f);
        const Vector3 offset(rng.Range(-1.2f, 1.2f) * size, rng.Range(-0.1f, 0.3f) * size, rng.Range(-0.6f, 0.6f) * size);
        Append(cloud, Painted(Moved(Ellipsoid({s * 1.6f, s * 0.8f, s * 1.3f}, 7, 4), At(at + offset)), c));
    }
    return cloud;
}

// A ring of clouds below the course, drifting as a whole.
MeshData CloudLayer(uint32_t seed, const Color& c, float y) {
    Random rng{seed};
    MeshData clouds;
    for (int i = 0; i < 18; ++i) {
        const float a = 2 * Pi * (static_cast<float>(i) + rng.Next() * 0.6f) / 18;
        const float r = rng.Range(40, 120);
        Append(clouds, CloudPuff(rng, {r * std::cos(a), y + rng.Range(-8, 6), r * std::sin(a)}, rng.Range(6, 12), c));
    }
    return clouds;
}

// A ring of islands round a world: how many, how far, how high and how large, and their trees.
struct IslandRing {
    int count;
    float nearest, farthest, lowest, highest, smallest, largest;
    int moreTrees; // up to this many trees besides the first
};

MeshData Islands(uint32_t seed, const IslandRing& ring, const Color& grass, const Color& rock, const Color& leaves) {
    Random rng{seed};
    MeshData m;
    for (int i = 0; i < ring.count; ++i) {
        const float a = 2 * Pi * (static_cast<float>(i) + rng.Next() * 0.5f) / static_cast<float>(ring.count);
        const float r = rng.Range(ring.nearest, ring.farthest), y = rng.Range(ring.lowest, ring.highest);
        const float size = rng.Range(ring.smallest, ring.largest);
        const Vector3 at(r * std::cos(a), y, r * std::sin(a));
        Append(m, Moved(Island(size, grass, rock, static_cast<int>(seed) * 100 + i), At(at)));
        const int trees = 1 + static_cast<int>(rng.Next() * static_cast<float>(ring.moreTrees + 1));
        for (int t = 0; t < trees; ++t) {
            const Vector3 spot = t == 0 ? Vector3(0) : Vector3(rng.Range(-0.5f, 0.5f) * size, 0, rng.Range(-0.5f, 0.5f) * size);
            Append(m, Tree(at + spot + Vector3(0, size * 0.06f, 0), size * rng.Range(0.5f, 0.8f), leaves));
        }
    }
    return m;
}

// Floating islands round the park, at every height of the climb, with trees on them.
MeshData ParkScenery() {
    return Islands(11, {16, 95, 150, -40, 260, 8, 18, 1}, Hex(0x7CC46A), Hex(0x9C8B7A), Hex(0x4FA34F));
}

// A skyline round the city: towers from far below up past the climb, with lit window bands.
MeshData CityScenery() {
    Random rng{23};
    MeshData m;
    const Color walls[] = {Hex(0x8A93A6), Hex(0x9E8F88), Hex(0x6F7C92), Hex(0xB4A99C)};
    const Color windows = Hex(0xFFE3A3);
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * Pi * (static_cast<float>(i) + rng.Next() * 0.7f) / 48;
        const float r = rng.Range(100, 160);
        const float w = rng.Range(12, 24), d = rng.Range(12, 24), top = rng.Range(60, 330);
        const Color wall = walls[static_cast<int>(rng.Next() * 4) % 4];
        MeshData tower = RoundedBox({w, top + 80, d}, {0.6f, 0.6f, 0.6f}, 1);
        Transform(tower, At({r * std::cos(a), (top - 80) / 2, r * std::sin(a)}, {0, -a * 180 / Pi, 0}));
        const float floor = rng.Range(5, 8);
        Paint(tower, [&](const Vector3& p, const Vector3& n) {
            if (std::fabs(n.y) > 0.5f) return wall;
            return std::fmod(std::fabs(p.y), floor) < floor * 0.35f ? windows : wall;
        });
        Append(m, tower);
        if (rng.Next() < 0.4f)
            Append(m, Painted(Moved(Drum(1.2f, 0, 18, 0.2f, 8), At({r * std::cos(a), top, r * std::sin(a)})), Hex(0xD9473B)));
    }
    return m;
}

// Ice peaks round the top world: tall rough cones, white above and blue-grey below.
MeshData IceScenery() {
    Random rng{37};
    MeshData m;
    const Color snow = Hex(0xF4F8FF), ice = Hex(0x8FB6D9), stone = Hex(0x6E7F94);
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * Pi * (static_cast<float>(i) + rng.Next() * 0.6f) / 24;
        const float r = rng.Range(110, 165), base = rng.Range(-60, 80), height = rng.Range(120, 300), width = rng.Range(22, 42);
        MeshData peak = Lathe({{0, 0}, {width, 0, true}, {width * 0.72f, height * 0.35f}, {width * 0.38f, height * 0.7f}, {0, height}}, 9);
        for (Vector3& v : peak.vertices) {
            const float angle = std::atan2(v.z, v.x);
            const float bump = 0.8f + 0.4f * Hash(static_cast<int>((angle + Pi) * 3), static_cast<int>(v.y / 20), i);
            v.x *= bump;
            v.z *= bump;
        }
        Transform(peak, At({r * std::cos(a), base, r * std::sin(a)}));
        const float snowLine = base + height * rng.Range(0.45f, 0.65f);
        Paint(peak, [&](const Vector3& p, const Vector3& n) { return p.y > snowLine ? snow : n.y > 0.5f ? ice : stone; });
        Append(m, peak);
    }
    return m;
}

// The hub's view: a few islands near and far, so the plaza does not float in nothing.
MeshData HubScenery() { return Islands(5, {10, 60, 120, -25, 25, 8, 16, 0}, Hex(0x9AD27E), Hex(0xA89A8C), Hex(0x5DB35A)); }

std::vector<Part> Scenery() {
    return {{"Hub", HubScenery()},
            {"Park", ParkScenery()},
            {"City", CityScenery()},
            {"Ice", IceScenery()},
            {"Clouds", CloudLayer(3, Color::White(), -30)}};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyclimb_modelgen CONTENT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Models";
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, std::function<std::vector<Part>()>>> models = {
        {"Block", Blocks}, {"Gate", Gate},   {"Portal", Portal}, {"Ship", Ship},           {"Lift", Lift},
        {"Flag", Flag},    {"Spring", Spring}, {"Bomb", Bomb},   {"Coin", Coin},           {"Character", Character},
        {"Scenery", Scenery}};
    int failures = 0;
    for (const auto& [name, build] : models) {
        std::string error;
        const std::string file = (folder / (name + ".glb")).string();
        const std::vector<Part> parts = build();
        size_t triangles = 0;
        for (const Part& part : parts) triangles += part.mesh.TriangleCount();
        if (!WriteGlb(file, name, parts, error)) {
            std::fprintf(stderr, "skyclimb_modelgen: %s\n", error.c_str());
            ++failures;
        } else {
            std::printf("skyclimb_modelgen: wrote %s (%zu parts, %zu triangles)\n", file.c_str(), parts.size(), triangles);
        }
    }
    return failures ? 1 : 0;
}
