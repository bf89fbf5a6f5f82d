#include "tools/landgen/Hub.h"

#include "tools/landgen/Extras.h"
#include "tools/landgen/Objects.h"
#include "tools/landgen/Scenery.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace landgen {

Built BuildHub(const std::string& landRecord, const Json& recipe, const std::vector<std::pair<std::string, std::string>>& gates,
               const GroundPlan* ground) {
    LandBuilder b("Hub", StyleOf("Hub"), 0, recipe.value("seed", 1));
    const double radius = 11;
    Json& plaza = b.objects.emplace_back(Shape("Plaza", "Cylinder", "Materials/Course/HubDeck", Up(-0.5), {2 * radius, 0.5, 2 * radius}, 0, false));
    plaza["components"].push_back(Json{{"type", "MeshCollider"}, {"mesh", "Cylinder"}});
    b.Solid(Up(-0.5), {2 * radius, 1, 2 * radius}, 0);
    // The start stands back toward the plaza's edge, so the whole row of gates fits the view ahead.
    const V3 start{0, 0.05, -7.5};
    b.objects.push_back(Marker("StartPoint", start));
    b.objects.push_back(Json{{"name", "WorldMap"},
                             {"transform", Transform(start)},
                             {"components", Json::array({Json{{"type", "SelectWorldMapC"}, {"startPoint", "../StartPoint"}}})}});
    // The gates stand on an arc in front of the start, facing it: far and narrow enough that the
    // outer ones and their names stay clear of the buttons down the sides of a phone's screen.
    // Each world's name stands over its gate a word a line, in letters big enough to read on a
    // phone from the start. The first climbing world's gate is straight ahead, the way a new
    // player walks; the others stand to either side of it, in the course's order.
    // A name is never wider than the gap between two gates, less a hand's breadth, in any language.
    const double gateRadius = 12, gateStep = 18, nameSize = 1.1;
    const double nameWidth = std::floor((2 * gateRadius * std::sin(gateStep / 2 * Pi / 180) - 0.4) * 100) / 100;
    for (size_t i = 0; i < gates.size(); ++i) {
        const double a = double((i + 1) / 2) * gateStep * (i % 2 ? -1 : 1);
        const V3 at = Forward(a) * gateRadius;
        std::string name = gates[i].second;
        std::replace(name.begin(), name.end(), ' ', '\n');
        b.objects.push_back(Gate(gates[i].first + "Gate", "SelectWorldGateC",
                                 Json{{"destinationWorld", "Datas/Worlds/" + gates[i].first}, {"teleportSound", "Sounds/portal"}}, at, a, name,
                                 nameSize, nameWidth));
    }
    // A ring of coins round the middle of the plaza, the first thing to pick up.
    for (int i = 0; i < 8; ++i) b.Coin(Forward(i * 45.0) * 3.0 + Up(0.8));
    SkinStand(b, V3{-6, 0, -4.5}, 90, "Datas/Skins/" + recipe.value("skin", std::string("Ninja")));
    VehicleStand(b, V3{-6, 0, -0.5}, 90, "Datas/Vehicles/" + recipe.value("vehicle", std::string("HoverBike")));
    // A practice tower to the right of the start, climbed toward the plaza's right-hand edge and
    // clear of the way to every gate: whoever walks or falls off any side of it, and walks on,
    // meets no world gate.
    const double towerYaw = 90;
    const V3 tower{5.4, 0, -2.5}; // where the climb starts
    const V3 ahead = Forward(towerYaw);
    b.rests.push_back(Rest{tower, towerYaw, 1.5});
    b.Block("TowerStep", tower + ahead * 1.3 + Up(1.5), {3, 1.5, 1.6}, towerYaw, b.style.beam);
    b.Block("TowerTop", tower + ahead * 3.3 + Up(3.0), {3.5, 3.0, 2.6}, towerYaw, b.style.deck);
    b.objects.push_back(Checkpoint(landRecord, tower + ahead * 3.5 + Up(3.0), towerYaw));
    b.objects.push_back(Marker("EndPoint", V3{0, 0.05, -4}));
    b.Walk(tower - ahead * 0.1);
    b.Climb(tower + ahead * 1.3 + Up(1.5));
    b.Climb(tower + ahead * 3.3 + Up(3.0));
    b.objects.push_back(Scenery("Hub"));
    if (ground) b.Ground(*ground);
    Built out = b.Finish();
    out.climb = 3;
    return out;
}

} // namespace landgen
