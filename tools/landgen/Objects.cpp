#include "tools/landgen/Objects.h"

namespace landgen {

Json Transform(const V3& position, double yaw, const V3* scale) {
    Json t = Json::object();
    t["position"] = Arr(position);
    if (yaw != 0) t["rotation"] = Arr({0, Wrap(yaw), 0});
    if (scale) t["scale"] = Arr(*scale);
    return t;
}

Json Mesh(const std::string& mesh, const std::string& material) {
    return Json::array({Json{{"type", "MeshFilter"}, {"mesh", mesh}}, Json{{"type", "MeshRenderer"}, {"material", material}}});
}

Json Shape(const std::string& name, const std::string& mesh, const std::string& material, const V3& position, const V3& size,
           double yaw, bool collider) {
    Json o{{"name", name}, {"transform", Transform(position, yaw, &size)}, {"components", Mesh(mesh, material)}};
    if (collider) o["components"].push_back(Json{{"type", "BoxCollider"}});
    return o;
}

Json Marker(const std::string& name, const V3& at, double yaw) { return Json{{"name", name}, {"transform", Transform(at, yaw)}}; }

Json Guide(const V3& at) {
    return Json{{"name", "Guide"},
                {"transform", Json{{"position", Arr(at)}, {"rotation", Arr({180, 0, 0})}, {"scale", Arr({0.5, 0.6, 0.5})}}},
                {"components", Mesh("Cone", "Materials/Course/Glow")}};
}

Json Gate(const std::string& name, const std::string& component, const Json& fields, const V3& at, double yaw, const std::string& title,
          double titleSize) {
    Json components = Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1.5, 0})}, {"size", Arr({2.8, 3, 0.8})}}});
    Json ordered{{"type", component}};
    for (auto it = fields.begin(); it != fields.end(); ++it) ordered[it.key()] = it.value();
    components.push_back(ordered);
    Json children = Json::array({Shape("PostL", "Cube", "Materials/Course/Stone", V3{-1.6, 1.6, 0}, {0.4, 3.2, 0.4}),
                                 Shape("PostR", "Cube", "Materials/Course/Stone", V3{1.6, 1.6, 0}, {0.4, 3.2, 0.4}),
                                 Shape("Lintel", "Cube", "Materials/Course/Stone", V3{0, 3.3, 0}, {3.6, 0.4, 0.5}),
                                 Shape("Surface", "Cube", "Materials/Portal", V3{0, 1.5, 0}, {2.8, 3, 0.05})});
    // Its lines stand on the lintel.
    Json text{{"name", "Title"}, {"transform", Json{{"position", Arr({0, 3.7, 0})}}},
              {"components", Json::array({Json{{"type", "TextMesh"}, {"text", title}, {"characterSize", titleSize}, {"anchor", "LowerCenter"},
                                               {"billboard", true}}})}};
    children.push_back(text);
    return Json{{"name", name}, {"transform", Transform(at, yaw)}, {"components", components}, {"children", children}};
}

Json Checkpoint(const std::string& landRecord, const V3& at, double yaw) {
    return Json{{"name", "CheckPoint"},
                {"transform", Transform(at, yaw)},
                {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 1.2}},
                                            Json{{"type", "CheckPointC"}, {"landData", landRecord}, {"coin", "./Coin"}, {"checkPointModel", "./Flag"},
                                                 {"particle", "./Sparkle"}, {"reachAudio", "Sounds/checkpoint"}, {"_collider", "."}}})},
                {"children", Json::array({Json{{"name", "Coin"},
                                               {"transform", Json{{"position", Arr({0, 1.1, 0})}, {"rotation", Arr({90, 0, 0})}, {"scale", Arr({0.9, 0.08, 0.9})}}},
                                               {"components", Mesh("Cylinder", "Materials/Coin")}},
                                          Json{{"name", "Flag"},
                                               {"children", Json::array({Shape("Pole", "Cylinder", "Materials/Metal", Up(1.1), {0.1, 1.1, 0.1}),
                                                                         Shape("Cloth", "Cube", "Materials/FlagRed", V3{0.4, 1.85, 0}, {0.7, 0.45, 0.05})})}},
                                          Json{{"name", "Sparkle"},
                                               {"transform", Json{{"position", Arr({0, 1, 0})}}},
                                               {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                {"settings", Json{{"looping", false}, {"playOnAwake", false}, {"burstCount", 24}, {"rateOverTime", 0},
                                                                                                  {"lifetime", Pair(0.4, 0.8)}, {"speed", Pair(2, 4)}, {"size", Pair(0.08, 0.16)},
                                                                                                  {"startColor", Json::array({1, 0.85, 0.3, 1})}, {"endColor", Json::array({1, 1, 1, 0})},
                                                                                                  {"shape", "Sphere"}, {"shapeRadius", 0.3}}}}})}}})}};
}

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
