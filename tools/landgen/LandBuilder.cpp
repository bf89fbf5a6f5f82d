/*
 * Collects one land in its own coordinates. Placing calls append template JSON to objects, and
 * those that take up space also go through Grow, which widens the bounds and adds to the volume.
 * Solid can also keep a box for Overlaps, tagged with the current segment, so segment has to be
 * set before a piece is placed. Finish comes last and packs the result into a Built.
 */
#include "tools/landgen/LandBuilder.h"

#include "tools/landgen/Objects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace landgen {

namespace {

// The volume covering the land: one trigger box per piece.
Json Area(const std::vector<Box3>& boxes) {
    Json components = Json::array();
    for (const Box3& b : boxes)
        components.push_back(Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr((b.lo + b.hi) * 0.5)}, {"size", Arr(b.hi - b.lo)}});
    // One component serves all the boxes, which together act as a single volume. The object has no
    // transform, so they are in land space.
    components.push_back(Json{{"type", "PlayerEnterTriggerC"}});
    return Json{{"name", "Area"}, {"components", components}};
}

Json RouteJson(const std::vector<Waypoint>& route) {
    Json points = Json::array();
    for (const Waypoint& w : route) {
        Json p{{"Position", Arr(w.position)}, {"Action", w.action}};
        if (w.action == "Wait") p["Seconds"] = Num(w.seconds);
        points.push_back(p);
    }
    return points;
}

} // namespace

Style StyleOf(const std::string& name) {
    const std::string m = "Materials/Course/" + name;
    // The order has to match Style's fields. Glass and spring are shared between worlds; the rest
    // take the prefix, so "Hub" gives Materials/Course/HubDeck.
    return {m + "Deck", m + "Beam", m + "Accent", m + "Trim", "Materials/Course/Glass",
            "Materials/Course/Spring", m + "Lift", m + "Ship", m + "Ground"};
}

LandBuilder::LandBuilder(std::string asset, Style style, double difficulty, uint64_t seed)
    : asset(std::move(asset)), style(std::move(style)), d(difficulty), rng(seed) {}

std::string LandBuilder::Name(const std::string& kind) { return kind + std::to_string(++counters[kind]); }

// `a` has to be the low corner and `b` the high one, since lo is compared with `a` alone and hi
// with `b` alone.
void LandBuilder::Grow(const V3& a, const V3& b) {
    lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
    hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    // The volume gets margins that the bounds do not: a floor with its top at 10 is covered up to
    // 12.6, which keeps a player standing on it inside.
    const Box3 box{a - V3{0.6, 1, 0.6}, b + V3{0.6, 2.6, 0.6}, segment};
    // A single earlier box has to contain the new one whole; several that cover it together do not
    // count.
    for (const Box3& other : area)
        if (other.lo.x <= box.lo.x && other.lo.y <= box.lo.y && other.lo.z <= box.lo.z && other.hi.x >= box.hi.x &&
            other.hi.y >= box.hi.y && other.hi.z >= box.hi.z)
            return;
    area.push_back(box);
}

void LandBuilder::Solid(const V3& centre, const V3& size, double yaw, bool blocks) {
    // Half extents of the turned footprint: a 4 by 2 block takes 2 by 4 at yaw 90 and about 4.24
    // by 4.24 at 45, so the box of a slanted block is larger than the block.
    const double c = std::fabs(std::cos(yaw * Pi / 180)), s = std::fabs(std::sin(yaw * Pi / 180));
    const V3 half{(size.x * c + size.z * s) / 2, size.y / 2, (size.x * s + size.z * c) / 2};
    Grow(centre - half, centre + half);
    if (blocks) solids.push_back({centre - half, centre + half, segment});
}

// Min and max put the corners in the order Grow needs, so the stops may come either way round.
// Nothing goes to solids, so a swept path stays out of the overlap check.
void LandBuilder::Sweep(const V3& a, const V3& b, const V3& size) {
    const V3 half = size * 0.5;
    Grow({std::min(a.x, b.x) - half.x, std::min(a.y, b.y) - half.y, std::min(a.z, b.z) - half.z},
         {std::max(a.x, b.x) + half.x, std::max(a.y, b.y) + half.y, std::max(a.z, b.z) + half.z});
}

Json& LandBuilder::Block(const std::string& name, const V3& topCentre, const V3& size, double yaw, const std::string& material) {
    const V3 centre = topCentre - Up(size.y / 2);
    Solid(centre, size, yaw);
    objects.push_back(Shape(name, "Cube", material, centre, size, yaw, true));
    // The reference points into the objects array and holds only until the next push, which may
    // move the elements.
    return objects.back();
}

void LandBuilder::Deck(const std::string& name, const V3& topCentre, double width, double depth, double yaw, double thickness) {
    Json& deck = Block(name, topCentre, {width, thickness, depth}, yaw, style.deck);
    // The trim is inset 0.15 m on each side. As a child it inherits the deck's scale, so its size
    // is divided by the deck's: a width of 3.5 gives w = 3.2 and a factor of 0.914, which scales
    // back to 3.2.
    const double w = width - 0.3, dep = depth - 0.3;
    deck["children"] = Json::array({Shape("Trim", BlockMesh({w, 0.7, dep}), style.trim, Up(-0.65), {w / width, 0.7 / thickness, dep / depth})});
}

Rest LandBuilder::AddRest(const V3& centre, double yaw, double half) {
    Deck(Name("Deck"), centre, half * 2, half * 2, yaw);
    rests.push_back({centre, yaw, half});
    return rests.back();
}

// Only the plan's x and z are read; the height comes from `top`. Floor and walls bypass Solid, so
// Overlaps does not compare the pieces with them.
void LandBuilder::Ground(const GroundPlan& plan, const std::string& wallMaterial) {
    // A hair under the start deck's top, so the two never draw into each other.
    const double top = -0.05, thickness = 1.0;
    // Too high to jump or climb over; the volume is tall enough that a fall at full speed is
    // inside it for a frame before it lands.
    const double wallHeight = 3.0, wall = 1.0, volumeHeight = 8.0;
    // Drawn as plain boxes: the rounded block models would stretch their edges over the whole floor.
    auto box = [&](const std::string& name, const V3& at, const V3& size, const std::string& material) {
        Json components = Mesh("Cube", material);
        components.push_back(Json{{"type", "BoxCollider"}});
        objects.push_back(Json{{"name", name}, {"transform", Transform(at, 0, &size)}, {"components", components}});
    };
    const V3 size{plan.hi.x - plan.lo.x, thickness, plan.hi.z - plan.lo.z};
    const V3 middle{(plan.lo.x + plan.hi.x) / 2, top, (plan.lo.z + plan.hi.z) / 2};
    box("Ground", middle - Up(thickness / 2), size, style.ground);
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const double sign = side % 2 ? 1 : -1;
        // Half a wall beyond the edge puts the inner face on it: for a depth of 60 the centre is
        // 30.5 out and the face 30.
        const V3 at = alongX ? V3{middle.x, top + wallHeight / 2, middle.z + sign * (size.z + wall) / 2}
                             : V3{middle.x + sign * (size.x + wall) / 2, top + wallHeight / 2, middle.z};
        // The walls along x are longer by two thicknesses and fill the corners, so the other pair
        // stops at the floor's edge.
        const V3 extent = alongX ? V3{size.x + 2 * wall, wallHeight, wall} : V3{wall, wallHeight, size.z};
        box(Name("GroundWall"), at, extent, wallMaterial.empty() ? style.ground : wallMaterial);
    }
    // Grow's margins take the volume 1 m under the top and 2.6 m over the given height.
    Grow({plan.lo.x, top, plan.lo.z}, {plan.hi.x, top + volumeHeight - 2.6, plan.hi.z});
}

void LandBuilder::Coin(const V3& at) {
    Grow(at - V3{0.4, 0.4, 0.4}, at + V3{0.4, 0.4, 0.4});
    objects.push_back(Json{{"name", Name("Coin")},
                           {"transform", Transform(at)},
                           {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.55}},
                                                       Json{{"type", "CoinC"}, {"rewardValue", 1}, {"collectSound", "Sounds/coin"}}})},
                           {"children", Json::array({Json{{"name", "Glint"},
                                                          {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                           {"settings", Json{{"looping", true}, {"playOnAwake", true}, {"rateOverTime", 3}, {"maxParticles", 4},
                                                                                                             {"lifetime", Pair(0.25, 0.45)}, {"speed", Pair(0, 0.2)}, {"size", Pair(0.12, 0.2)},
                                                                                                             {"sizeAtEnd", 0}, {"startColor", Json::array({1, 1, 0.85, 1})},
                                                                                                             {"endColor", Json::array({1, 0.9, 0.4, 0})}, {"shape", "Sphere"}, {"shapeRadius", 0.35}}}}})}},
                                                     Json{{"name", "Model"}, {"components", Mesh("Models/Coin", "Materials/Coin")}}})}});
}

// `transporter` is the name of a sibling object, since the path climbs one level to find it.
void LandBuilder::Reseter(const std::string& transporter, const V3& centre, double yaw) {
    objects.push_back(Json{{"name", transporter + "Reset"},
                           {"transform", Transform(centre, yaw)},
                           {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({3, 2, 1.2})}},
                                                       Json{{"type", "TransportReseterC"}, {"transporter", "../" + transporter}}})}});
}

V3 LandBuilder::Balcony(const Rest& rest, double side, const std::string& name) {
    // 1.6 is half the balcony's 3.2 m, so the decks meet edge to edge: with a half of 1.75 the
    // centre is 3.35 m out.
    const V3 centre = rest.centre + Right(rest.yaw) * (side * (rest.half + 1.6));
    Deck(name + "Deck", centre, 3.2, 3.2, rest.yaw, 0.5);
    return centre;
}

std::vector<std::string> LandBuilder::Overlaps() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < solids.size(); ++i)
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const Box3 &a = solids[i], &b = solids[j];
            // Consecutive pieces meet at their ends, so boxes whose segments are equal or one
            // apart are not compared.
            if (std::abs(a.segment - b.segment) <= 1) continue;
            const double m = 0.05;
            // Sharing 5 cm or less in x or z counts as merely touching.
            if (a.lo.x >= b.hi.x - m || b.lo.x >= a.hi.x - m || a.lo.z >= b.hi.z - m || b.lo.z >= a.hi.z - m) continue;
            // A top at 10 under a bottom at 12.5 is reported; under one at 13 it is not.
            if (a.lo.y >= b.hi.y + 2.6 || b.lo.y >= a.hi.y + 2.6) continue;
            out.push_back("segments " + std::to_string(a.segment) + " and " + std::to_string(b.segment) + " meet near (" +
                          std::to_string(int(a.lo.x)) + ", " + std::to_string(int(a.lo.y)) + ", " + std::to_string(int(a.lo.z)) + ")");
        }
    return out;
}

Built LandBuilder::Finish() {
    Built out;
    // Added once the boxes are complete: a later Grow would not reach the volume, and a second
    // Finish would add a second Area.
    objects.push_back(Area(area));
    out.generated = objects;
    out.route = RouteJson(route);
    out.transporters = transporters;
    // The bounds are still 1e9 and -1e9 if nothing was placed. The exit and climb keep their
    // defaults for the caller to fill in, as BuildHub does with climb.
    out.lo = lo;
    out.hi = hi;
    return out;
}

} // namespace landgen
