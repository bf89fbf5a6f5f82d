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
    // The plaza holds everything: the start near its back, the gates near its front.
    const double radius = 14.5;
    const V3 middle{0, -0.5, 2.5};
    Json& plaza = b.objects.emplace_back(Shape("Plaza", "Cylinder", "Materials/Course/HubDeck", middle, {2 * radius, 0.5, 2 * radius}, 0, false));
    plaza["components"].push_back(Json{{"type", "MeshCollider"}, {"mesh", "Cylinder"}});
    b.Solid(middle, {2 * radius, 1, 2 * radius}, 0);
    // The start stands back toward the plaza's edge, so the whole row of gates fits the view ahead.
    const V3 start{0, 0.05, -7.5};
    b.objects.push_back(Marker("StartPoint", start));
    b.objects.push_back(Json{{"name", "WorldMap"},
                             {"transform", Transform(start)},
                             {"components", Json::array({Json{{"type", "SelectWorldMapC"}, {"startPoint", "../StartPoint"}}})}});
    // The first climbing world's gate stands straight ahead of the start, the way a new player
    // walks. A low stone wall runs out from each side of it, first back toward the start, so that
    // whoever holds forward against it slides into that gate, then away, so that whoever meets it
    // farther out slides off its far end and walks on past everything. Behind each wall stands
    // one of the other two gates, turned a little toward the wall's far end: a player who means
    // to go there walks round that end and turns into it. Each world's name stands on its arch, a
    // word a line, in letters big enough to read on a phone from the start.
    const double firstGate = 12, nameSize = 1.25;
    // On the right (the left mirrors it): a wall's ends and bend, from the first gate's pillar,
    // and the gate behind it.
    const V3 nearSide{1.6, 0, 12.0}, corner{3.0, 0, 10.6}, farEnd{7.2, 0, 12.5};
    const V3 sideGate{4.4, 0, 14.2};
    const double sideYaw = -20;
    // A name is never wider than its gate stands from the next, as seen from the start, less a
    // stride, in any language.
    const double nameWidth = std::round((sideGate.x - 1.0) * 100) / 100;
    // The second world on the left, the third on the right.
    auto sideOf = [](size_t gate) { return gate == 0 ? 0.0 : gate % 2 ? -1.0 : 1.0; };
    auto mirrored = [](const V3& p, double side) { return V3{side * p.x, p.y, p.z}; };
    // The walls are too high to step onto and too low to grab. A post stands at the bend, turned
    // so that neither of its faces meets a player walking forward square on, and one ends the wall.
    const double wallHeight = 0.9, postHeight = 1.1;
    for (size_t i = 1; i < gates.size() && i < 3; ++i) {
        const V3 bends[] = {mirrored(nearSide, sideOf(i)), mirrored(corner, sideOf(i)), mirrored(farEnd, sideOf(i))};
        double yaw = 0;
        for (int k = 0; k < 2; ++k) {
            const V3 d = bends[k + 1] - bends[k];
            yaw = std::atan2(d.x, d.z) * 180 / Pi;
            b.Block(b.Name("Wall"), (bends[k] + bends[k + 1]) * 0.5 + Up(wallHeight), {0.4, wallHeight, std::hypot(d.x, d.z)}, yaw,
                    b.style.beam);
        }
        b.Block(b.Name("Post"), bends[1] + Up(postHeight), {0.5, postHeight, 0.5}, 45, b.style.deck);
        b.Block(b.Name("Post"), bends[2] + Up(postHeight), {0.5, postHeight, 0.5}, yaw, b.style.deck);
    }
    for (size_t i = 0; i < gates.size(); ++i) {
        const V3 at = i == 0 ? V3{0, 0, firstGate} : mirrored(sideGate, sideOf(i));
        std::string name = gates[i].second;
        std::replace(name.begin(), name.end(), ' ', '\n');
        b.objects.push_back(Gate(gates[i].first + "Gate", "SelectWorldGateC",
                                 Json{{"destinationWorld", "Datas/Worlds/" + gates[i].first}, {"teleportSound", "Sounds/portal"}}, at,
                                 sideOf(i) * sideYaw, name, nameSize, nameWidth));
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
    // The cloud deck round the plaza is walled in the plaza's stone.
    if (ground) b.Ground(*ground, b.style.beam);
    Built out = b.Finish();
    out.climb = 3;
    return out;
}

} // namespace landgen
