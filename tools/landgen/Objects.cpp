/*
 * Builds the JSON of single template objects: a name, a transform and, where needed, components
 * and children. Transform and Mesh are the bottom layer, and Shape, Model, Collider and Marker
 * wrap them into whole objects. Gate, Checkpoint and Goal combine such parts under a root that
 * holds a trigger collider and a game component. No state is kept between calls, and the result is
 * handed back as a value for the caller to place. Components point at children by relative paths
 * such as "./Coin", so a child's name and its path have to change together.
 */
#include "tools/landgen/Objects.h"

#include <algorithm>

namespace landgen {

Json Transform(const V3& position, double yaw, const V3* scale) {
    Json t = Json::object();
    t["position"] = Arr(position);
    // A yaw of exactly 0 writes no rotation and a null `scale` writes no scale, so code that edits
    // a transform later cannot count on finding those keys.
    if (yaw != 0) t["rotation"] = Arr({0, Wrap(yaw), 0});
    if (scale) t["scale"] = Arr(*scale);
    return t;
}

Json Mesh(const std::string& mesh, const std::string& material) {
    return Json::array({Json{{"type", "MeshFilter"}, {"mesh", mesh}}, Json{{"type", "MeshRenderer"}, {"material", material}}});
}

// The size goes in as the transform's scale, so the mesh and the collider, which names no size of
// its own, stretch together. Only the exact names "Cube" and "Cylinder" are swapped for block
// models; another name, such as "Cone", passes through as it is.
Json Shape(const std::string& name, const std::string& mesh, const std::string& material, const V3& position, const V3& size,
           double yaw, bool collider) {
    // Boxes and cylinders are drawn as the rounded models that fill the same space.
    const std::string drawn = mesh == "Cube" ? BlockMesh(size) : mesh == "Cylinder" ? "Models/Block#Drum" : mesh;
    Json o{{"name", name}, {"transform", Transform(position, yaw, &size)}, {"components", Mesh(drawn, material)}};
    if (collider) o["components"].push_back(Json{{"type", "BoxCollider"}});
    return o;
}

Json Model(const std::string& name, const std::string& mesh, const std::string& material, const V3& position, double yaw) {
    return Json{{"name", name}, {"transform", Transform(position, yaw)}, {"components", Mesh(mesh, material)}};
}

std::string BlockMesh(const V3& size) {
    const double lo = std::min({size.x, size.y, size.z}), hi = std::max({size.x, size.y, size.z});
    // Below this ratio a box counts as a cube: {2, 1, 2} does, since 2 is under 2.5, but {1.9,
    // 0.16, 1.1} goes on to the tests below.
    if (hi < 2.5 * lo) return "Models/Block#Cube";
    // The height is tested first, so a long box that is also thinnest in y is a slab: {1.8, 0.4,
    // 8} gives Slab, {0.25, 6, 0.25} gives Post and {0.15, 0.2, 5} gives Beam. A box longest along
    // x with a middling height matches none of the three and falls back to Cube.
    if (size.y <= lo) return "Models/Block#Slab";
    if (size.y >= hi) return "Models/Block#Post";
    if (size.z >= hi) return "Models/Block#Beam";
    return "Models/Block#Cube";
}

// `position` is the middle of the box, not its top: a box 0.4 m tall placed at y -0.2 has its top
// at 0.
Json Collider(const std::string& name, const V3& position, const V3& size) {
    return Json{{"name", name}, {"transform", Transform(position, 0, &size)}, {"components", Json::array({Json{{"type", "BoxCollider"}}})}};
}

Json Marker(const std::string& name, const V3& at, double yaw) { return Json{{"name", name}, {"transform", Transform(at, yaw)}}; }

// The transform is written out by hand because Transform turns only about y, and the cone has to
// be turned over about x.
Json Guide(const V3& at) {
    return Json{{"name", "Guide"},
                {"transform", Json{{"position", Arr(at)}, {"rotation", Arr({180, 0, 0})}, {"scale", Arr({0.5, 0.6, 0.5})}}},
                {"components", Mesh("Cone", "Materials/Course/Glow")}};
}

Json Gate(const std::string& name, const std::string& component, const Json& fields, const V3& at, double yaw, const std::string& title,
          double titleSize, double titleWidth) {
    // The box is 3 m tall with its middle at 1.5, so it stands on the gate's origin and reaches
    // from 0 to 3.
    Json components = Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1.5, 0})}, {"size", Arr({2.8, 3, 0.8})}}});
    Json ordered{{"type", component}};
    // The fields are copied after the type, so a field named "type" would replace `component`.
    for (auto it = fields.begin(); it != fields.end(); ++it) ordered[it.key()] = it.value();
    components.push_back(ordered);
    // A world gate is a stone arch, a portal a ring; each with its glowing surface inside.
    const bool portal = component == "PortalGateC";
    // The component's name alone picks the look: a name other than "PortalGateC" gets the arch.
    // The part after "#" has to name a part of the chosen model, which is why both are switched by
    // the same flag.
    const std::string model = portal ? "Models/Portal" : "Models/Gate";
    Json children = Json::array({Model(portal ? "Ring" : "Arch", model + (portal ? "#Ring" : "#Arch"), "Materials/Course/Stone"),
                                 Model("Surface", model + "#Surface", "Materials/Portal")});
    // A portal's lines stand on the top of its ring. A gate's stand on its arch, low enough to
    // stay clear of the panels along the top of a phone's screen, and a little in front of it,
    // toward whoever walks up to it, so that the stones do not hide them; in dark ink, which
    // reads over the pale stone, the sky and the glow alike.
    const V3 titleAt = portal ? V3{0, 3.85, 0} : V3{0, 2.7, -1.2};
    Json label{{"type", "TextMesh"}, {"text", title}, {"characterSize", titleSize}, {"anchor", "LowerCenter"}, {"billboard", true}};
    if (!portal) label["color"] = "#1A2440";
    // A width of zero or less leaves the key out altogether instead of writing a 0.
    if (titleWidth > 0) label["maxWidth"] = titleWidth;
    Json text{{"name", "Title"}, {"transform", Json{{"position", Arr(titleAt)}}}, {"components", Json::array({label})}};
    children.push_back(text);
    return Json{{"name", name}, {"transform", Transform(at, yaw)}, {"components", components}, {"children", children}};
}

// The paths "./Coin", "./Flag" and "./Sparkle" match the names of the three children below, and
// "." is the object that holds the sphere. The sphere's middle is 1 m up with a radius of 1.2, so
// it dips 0.2 m below the ground. The sparkle neither loops nor plays on awake, so it stays still
// until something starts it.
Json Checkpoint(const std::string& landRecord, const V3& at, double yaw) {
    return Json{{"name", "CheckPoint"},
                {"transform", Transform(at, yaw)},
                {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 1.2}},
                                            Json{{"type", "CheckPointC"}, {"landData", landRecord}, {"coin", "./Coin"}, {"checkPointModel", "./Flag"},
                                                 {"particle", "./Sparkle"}, {"reachAudio", "Sounds/checkpoint"}, {"_collider", "."}}})},
                {"children", Json::array({Json{{"name", "Coin"},
                                               {"transform", Json{{"position", Arr({0, 1.1, 0})}, {"scale", Arr({1.5, 1.5, 1.5})}}},
                                               {"components", Mesh("Models/Coin", "Materials/Coin")}},
                                          Json{{"name", "Flag"},
                                               {"children", Json::array({Model("Pole", "Models/Flag#Pole", "Materials/Metal"),
                                                                         Model("Cloth", "Models/Flag#Cloth", "Materials/FlagRed")})}},
                                          Json{{"name", "Sparkle"},
                                               {"transform", Json{{"position", Arr({0, 1, 0})}}},
                                               {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                {"settings", Json{{"looping", false}, {"playOnAwake", false}, {"burstCount", 24}, {"rateOverTime", 0},
                                                                                                  {"lifetime", Pair(0.4, 0.8)}, {"speed", Pair(2, 4)}, {"size", Pair(0.08, 0.16)},
                                                                                                  {"startColor", Json::array({1, 0.85, 0.3, 1})}, {"endColor", Json::array({1, 1, 1, 0})},
                                                                                                  {"shape", "Sphere"}, {"shapeRadius", 0.3}}}}})}}})}};
}

// Built like the checkpoint: a trigger sphere, here touching the ground at 0 and reaching 2 m up,
// with "./Guide" and "./Burst" naming the children below. The burst also waits to be started, and
// with a rate of 0 its 60 particles come from the burst count alone.
Json Goal(const V3& at) {
    return Json{{"name", "Goal"},
                {"transform", Transform(at)},
                {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 1}},
                                            Json{{"type", "DestinationC"}, {"guide", "./Guide"}, {"reachParticle", "./Burst"}, {"reachSound", "Sounds/coin"}}})},
                {"children", Json::array({Json{{"name", "Guide"},
                                               {"transform", Json{{"position", Arr({0, 2.6, 0})}, {"rotation", Arr({180, 0, 0})}, {"scale", Arr({0.6, 0.8, 0.6})}}},
                                               {"components", Mesh("Cone", "Materials/Coin")}},
                                          Json{{"name", "Burst"},
                                               {"transform", Json{{"position", Arr({0, 1, 0})}}},
                                               {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                {"settings", Json{{"looping", false}, {"playOnAwake", false}, {"burstCount", 60}, {"rateOverTime", 0},
                                                                                                  {"lifetime", Pair(0.8, 1.6)}, {"speed", Pair(3, 7)}, {"size", Pair(0.1, 0.25)},
                                                                                                  {"startColor", Json::array({1, 0.9, 0.4, 1})}, {"endColor", Json::array({1, 1, 1, 0})},
                                                                                                  {"shape", "Sphere"}, {"shapeRadius", 0.5}}}}})}}})}};
}

} // namespace landgen
