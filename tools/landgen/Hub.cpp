#include "tools/landgen/Hub.h"

#include "tools/landgen/Extras.h"
#include "tools/landgen/Objects.h"

#include <algorithm>
#include <string>

namespace landgen {

Built BuildHub(const std::string& landRecord, const Json& recipe, const std::vector<std::pair<std::string, std::string>>& gates) {
    LandBuilder b("Hub", StyleOf("Hub"), 0, recipe.value("seed", 1));
    const double radius = 11;
    Json& plaza = b.objects.emplace_back(Shape("Plaza", "Cylinder", "Materials/Course/HubDeck", Up(-0.5), {2 * radius, 0.5, 2 * radius}, 0, false));
    plaza["components"].push_back(Json{{"type", "MeshCollider"}});
    b.Solid(Up(-0.5), {2 * radius, 1, 2 * radius}, 0);
    b.objects.push_back(Shape("Rim", "Cylinder", "Materials/Course/HubTrim", Up(-1.2), {2 * radius - 1, 0.4, 2 * radius - 1}));
    // The start stands back toward the plaza's edge, so the whole row of gates fits the view ahead.
    const V3 start{0, 0.05, -7.5};
    b.objects.push_back(Marker("StartPoint", start));
    b.objects.push_back(Json{{"name", "WorldMap"},
                             {"transform", Transform(start)},
                             {"components", Json::array({Json{{"type", "SelectWorldMapC"}, {"startPoint", "../StartPoint"}}})}});
    // The gates stand on an arc in front of the start, facing it: far and narrow enough that the
    // outer ones and their names stay clear of the buttons down the sides of a phone's screen.
    // Each world's name stands over its gate a word a line, in letters big enough to read on a
    // phone from the start.
    const size_t n = gates.size();
    const double gateRadius = 12, halfArc = 18, nameSize = 1.1;
    for (size_t i = 0; i < n; ++i) {
        const double a = n == 1 ? 0 : -halfArc + 2 * halfArc * double(i) / double(n - 1);
        const V3 at = Forward(a) * gateRadius;
        std::string name = gates[i].second;
        std::replace(name.begin(), name.end(), ' ', '\n');
        b.objects.push_back(Gate(gates[i].first + "Gate", "SelectWorldGateC",
                                 Json{{"destinationWorld", "Datas/Worlds/" + gates[i].first}, {"teleportSound", "Sounds/portal"}}, at, a, name,
                                 nameSize));
    }
    // A ring of coins round the middle of the plaza, the first thing to pick up.
    for (int i = 0; i < 8; ++i) b.Coin(Forward(i * 45.0) * 3.0 + Up(0.8));
    SkinStand(b, V3{-6, 0, -3}, 90, "Datas/Skins/" + recipe.value("skin", std::string("Ninja")));
    VehicleStand(b, V3{6, 0, -3}, -90, "Datas/Vehicles/" + recipe.value("vehicle", std::string("HoverBike")));
    // A practice tower ahead and to the right of the start, its ledges facing the player, so the
    // first view shows what the climbing hint asks for. It stands clear of the straight way to the
    // middle gate and of the line from the follow camera to the player.
    const V3 tower{4.5, 0, -7.8};
    Rest base{tower + V3{0, 0, 8.5}, 0, 1.5};
    b.rests.push_back(base);
    b.Block("TowerStep", tower + V3{0, 1.5, 9.8}, {3, 1.5, 1.6}, 0, b.style.beam);
    b.Block("TowerTop", tower + V3{0, 3.0, 11.8}, {3.5, 3.0, 2.6}, 0, b.style.deck);
    b.objects.push_back(Checkpoint(landRecord, tower + V3{0, 3.0, 12.0}, 0));
    b.objects.push_back(Marker("EndPoint", V3{0, 0.05, -4}));
    b.Walk(tower + V3{0, 0, 8.4});
    b.Climb(tower + V3{0, 1.5, 9.8});
    b.Climb(tower + V3{0, 3.0, 11.8});
    Built out = b.Finish();
    out.climb = 3;
    return out;
}

} // namespace landgen
