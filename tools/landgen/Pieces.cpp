/*
 * Lays the pieces of a course one after another: each public function starts at the front edge of
 * the rest it is given, adds its objects to the builder, and returns the rest it ends on, ready to
 * be the next piece's `from`. The builder `b` is the shared state, holding the objects, the rests,
 * the styles, the random source and `d`, which blends sizes and speeds between two end values.
 * Walk, Climb, Jump and Ride are called in the order the player meets the places, so their order
 * is part of the result. Solid and Sweep describe the space that pieces take up, in the same
 * coordinates as the drawn objects, and have to be kept in step with them.
 */
#include "tools/landgen/Pieces.h"

#include "tools/landgen/Objects.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace landgen {

namespace {

// The column under a rest's deck is as wide as the deck (a rest is 3.5 m square): a player carried
// up its side by a spring or an updraft meets no lip to catch on, and it wraps the deck's trim, whose
// sides would flicker against its own where the two overlapped at one width.
constexpr double RiserWidth = 3.5;

// The rest a piece ends on, its top centred on `centre`, on a column `height` tall under its deck.
Rest RestOnRiser(LandBuilder& b, const V3& centre, double yaw, double height) {
    // The column's top is 0.6 m below the rest's top, so its foot is `height` + 0.6 below it. A
    // caller that passes its rise less 0.6 gets a column that ends level with the rest it started
    // from.
    Rest rest = b.AddRest(centre, yaw);
    b.Block(b.Name("Riser"), centre - Up(0.6), {RiserWidth, height, RiserWidth}, yaw, b.style.beam);
    return rest;
}

} // namespace

Rest Stairs(LandBuilder& b, const Rest& from, int count, double spacing) {
    const double yaw = from.yaw, d = b.d;
    // The middle of the front side of the starting rest, at the height of its top; the distances
    // of the piece are measured from here.
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double rise = Lerp(1.3, 1.9, d), depth = Lerp(2.2, 1.6, d) * spacing, width = Lerp(3.0, 2.0, d);
    // The final rest is itself the last step, so `count` steps need only `count` - 1 blocks, and a
    // count of 1 builds the rest alone, one rise up.
    for (int i = 1; i < count; ++i) {
        const double side = b.rng.Range(-1, 1) * Lerp(0, 0.4, d);
        // Half a depth is taken off to reach a block's middle. With `d` 0 and spacing 1 the depth
        // is 2.2 and the rise 1.3, so the first three blocks lie 1.1, 3.3 and 5.5 m out with their
        // tops at 1.3, 2.6 and 3.9.
        const V3 centre = edge + Forward(yaw) * (depth * (i - 0.5)) + Right(yaw) * side + Up(rise * i);
        // The extra 0.5 m of height carries each block below the top of the one before, so no slit
        // opens between them.
        b.Block(b.Name("Step"), centre, {width, rise + 0.5, depth}, yaw, i % 2 ? b.style.beam : b.style.deck);
        b.Climb(centre);
    }
    const V3 centre = edge + Forward(yaw) * (depth * (count - 1) + 1.75) + Up(rise * count);
    // A column of rise - 0.1 under a top 0.6 m higher ends rise + 0.5 below the rest's top, the
    // same depth as the step blocks.
    Rest rest = RestOnRiser(b, centre, yaw, rise - 0.1);
    b.Climb(centre);
    return rest;
}

Rest Jumps(LandBuilder& b, const Rest& from, int count, double spacing) {
    const double yaw = from.yaw, d = b.d;
    const double gap = Lerp(0.8, 1.5, d) * spacing, pad = Lerp(2.6, 1.7, d);
    V3 edge = from.centre + Forward(yaw) * from.half;
    // Runs `count` + 1 times: the pads first, then the rest. The last pass draws no sideways
    // offset from the random source, so the rest lines up with the pad before it.
    for (int i = 0; i <= count; ++i) {
        const bool last = i == count;
        const double rise = b.rng.Range(0.1, Lerp(0.3, 0.6, d));
        const double side = last ? 0 : b.rng.Range(-1, 1) * Lerp(0, 0.5, d);
        const double size = last ? 3.5 : pad;
        // The gap runs from edge to edge, not between middles, so pads of different sizes leave
        // the same distance to jump. With `d` 0 and spacing 1, a 2.6 m pad has its middle 0.8 +
        // 1.3 = 2.1 m past the last edge.
        const V3 centre = edge + Forward(yaw) * (gap + size / 2) + Right(yaw) * side + Up(rise);
        // The take-off point is 0.45 m back from the edge, so it lies on solid ground.
        b.Walk(edge - Forward(yaw) * 0.45);
        if (last) {
            b.Jump(centre - Forward(yaw) * 0.6);
            Rest rest = b.AddRest(centre, yaw);
            b.Walk(centre);
            return rest;
        }
        b.Deck(b.Name("Pad"), centre, pad, pad, yaw, 0.5);
        b.Jump(centre);
        // The next gap starts from this pad's own front, so sideways shifts and rises add up along
        // the row.
        edge = centre + Forward(yaw) * (pad / 2);
    }
    // For a `count` of zero or more the loop returns on its last pass; only a negative count,
    // which skips the loop, gets here.
    return b.rests.back();
}

Rest Launcher(LandBuilder& b, const Rest& from, bool bomb) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double rise = bomb ? Lerp(2.4, 3.2, d) : Lerp(3.0, 4.2, d);
    // The speed needed to rise h against a pull g is sqrt(2gh), and this has that form with 25 in
    // the place of g and 1.3 m added to the rise. A rise of 3.0 gives sqrt(215), about 14.7. The
    // force follows from the rise, so changing the rise alone keeps the two matched.
    const double force = std::sqrt(2 * 25 * (rise + 1.3));
    b.Deck(b.Name("Pad"), edge + Forward(yaw) * 1.25, 2.5, 2.5, yaw, 0.5);
    const V3 at = edge + Forward(yaw) * 1.25;
    const std::string name = b.Name(bomb ? "Bomb" : "Spring");
    Json piece{{"name", name}, {"tag", "Spring"}};
    if (bomb) {
        // The box is 0.2 m tall and placed by its middle, so lifting it 0.1 stands it on the pad.
        piece["transform"] = Transform(at + Up(0.1), yaw);
        piece["components"] = Json::array({Json{{"type", "BoxCollider"}, {"center", Arr({0, 0, 0})}, {"size", Arr({1.3, 0.2, 1.3})}},
                                           Json{{"type", "BombC"}, {"force", Num(force)}, {"explosionPrefab", "Prefabs/Explosion"}, {"timeRegen", 3}}});
        piece["children"] = Json::array({Model("Model", "Models/Bomb", "Materials/Model")});
    } else {
        const V3 scale{1.4, 0.2, 1.4};
        piece["transform"] = Transform(at + Up(0.1), yaw, &scale);
        Json components = Json::array({Json{{"type", "BoxCollider"}}});
        // The model is built at the size it is shown; the root's scale sizes the collider.
        Json model = Model("Model", "Models/Spring", b.style.spring);
        // The child inherits the root's scale, and the inverse cancels it: in y, 0.2 times 5 is 1.
        // Without it the model would be squashed flat.
        model["transform"]["scale"] = Arr({1 / scale.x, 1 / scale.y, 1 / scale.z});
        piece["children"] = Json::array({model});
        components.push_back(Json{{"type", "SpringC"}, {"force", Num(force)}});
        components.push_back(Json{{"type", "SpringAnimation"}, {"timeScaleUp", 0.08}, {"timeScaleDown", 0.25}});
        piece["components"] = components;
    }
    b.objects.push_back(piece);
    b.Walk(edge + Forward(yaw) * 0.3); // on the pad, short of the spring: the ride steps on
    // The pad ends 2.5 m out, so 2.55 leaves a gap of 0.05 before the rest, and 1.75 is half the
    // rest's 3.5 m depth.
    const V3 centre = edge + Forward(yaw) * (2.55 + 1.75) + Up(rise);
    Rest rest = RestOnRiser(b, centre, yaw, rise - 0.6);
    b.Ride(centre);
    return rest;
}

Rest Lift(LandBuilder& b, const Rest& from, double railSide) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    // The time is worked out from the rise after the random part is added, so a taller lift takes
    // longer instead of moving faster. A rise of 5 at a speed of 2 takes 2.5.
    const double rise = Lerp(5, 9, d) + b.rng.Range(-0.5, 0.5), time = rise / Lerp(2.0, 3.0, d);
    const std::string name = b.Name("Lift");
    const V3 start = edge + Forward(yaw) * 1.5;
    const V3 top = start + Up(rise);
    // The two markers are siblings of the lift, not children, so they stay put while it moves. The
    // lift finds them by "../" and these same names.
    b.objects.push_back(Marker(name + "Start", start, yaw));
    b.objects.push_back(Marker(name + "Top", top, yaw));
    // The deck's top lies at the lift's origin, so `start` and `top` are the heights the rider
    // stands at.
    Json deck = Collider("Deck", Up(-0.2), {2.8, 0.4, 2.8});
    deck["components"].push_back(Json{{"type", "Kinematic"}});
    b.objects.push_back(Json{{"name", name},
                             {"transform", Transform(start, yaw)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.9, 0})}, {"size", Arr({2.4, 1.8, 2.4})}},
                                                         Json{{"type", "Kinematic"}},
                                                         Json{{"type", "LiftC"}, {"guide", "./Guide"}, {"timeMove", Num(time)}, {"startPos", "../" + name + "Start"}, {"destination", "../" + name + "Top"}},
                                                         Json{{"type", "MovingZoneC"}}})},
                             {"children", Json::array({deck, Model("Cage", "Models/Lift#Cage", b.style.lift), Guide(Up(2.9))})}});
    b.transporters.push_back(name);
    b.Sweep(start - Up(0.2), top - Up(0.2), {2.8, 0.4, 2.8});
    // The rail reaches from 1 m below the start up to the top stop: for a rise of 5 its middle is
    // at 2 and its length is 6, so it runs from -1 to 5. At a `railSide` of 1 or -1 it clears the
    // deck, which is 1.4 m to its side, by 0.075.
    const V3 rail = start + Right(yaw) * (railSide * 1.6) + Up(rise / 2 - 0.5);
    b.objects.push_back(Shape(name + "Rail", "Cube", b.style.beam, rail, {0.25, rise + 1, 0.25}, yaw));
    b.Solid(rail, {0.25, rise + 1, 0.25}, yaw); // drawn only, but nothing else may stand in it
    b.Reseter(name, from.centre + Up(1) - Forward(yaw) * 0.2, yaw);
    b.Walk(edge - Forward(yaw) * 0.5); // the ride starts by stepping on
    b.Ride(top + Up(0.05));
    const V3 centre = top + Forward(yaw) * (1.5 + 0.1 + 1.75);
    Rest rest = RestOnRiser(b, centre, yaw, rise - 0.6);
    b.Walk(centre);
    return rest;
}

Rest Ship(LandBuilder& b, const Rest& from) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double length = Lerp(6, 10, d), rise = Lerp(1, 3, d), swing = b.rng.Range(-0.8, 0.8);
    const std::string name = b.Name("Ship");
    const V3 p0 = edge + Forward(yaw) * 1.7;
    // The route swings aside only at its middle point; P2 lies straight ahead again, so the final
    // rest stays in line with the first.
    const V3 p1 = p0 + Forward(yaw) * (length / 2) + Right(yaw) * swing + Up(rise / 2);
    const V3 p2 = p0 + Forward(yaw) * length + Up(rise);
    const std::string route = name + "Route";
    Json points = Json::array({Marker("P0", p0, yaw), Marker("P1", p1, yaw), Marker("P2", p2, yaw)});
    // The route has no transform of its own, so the points keep the positions given to them.
    // Moving or turning it would shift all three.
    b.objects.push_back(Json{{"name", route}, {"children", points}});
    // The boat is one model; its deck, bow and rails stand as undrawn boxes inside it.
    Json hull = Collider("Hull", Up(-0.25), {2.4, 0.5, 3.2});
    hull["components"].push_back(Json{{"type", "Kinematic"}});
    // A low bow that a rider leaning forward stands against; a jump clears it at the end.
    Json bow = Collider("Bow", V3{0, 0.3, 1.45}, {2.4, 0.6, 0.3});
    bow["components"].push_back(Json{{"type", "Kinematic"}});
    Json sides = Json::array();
    // The rails stand from 0.9 to 1.2 m out, flush with the sides of the 2.4 m hull, and are as
    // tall as the bow.
    for (double side : {-1.05, 1.05}) {
        Json rail = Collider(side < 0 ? "RailL" : "RailR", V3{side, 0.3, 0}, {0.3, 0.6, 3.2});
        rail["components"].push_back(Json{{"type", "Kinematic"}});
        sides.push_back(rail);
    }
    Json zone{{"name", "Zone"},
              {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({2.2, 2, 3})}},
                                          Json{{"type", "MovingZoneC"}}, Json{{"type", "Kinematic"}}})}};
    b.objects.push_back(Json{{"name", name},
                             {"transform", Transform(p0, yaw)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.9, 0})}, {"size", Arr({2, 1.8, 2.6})}},
                                                         Json{{"type", "ShipC"}, {"speed", Num(Lerp(2.5, 3.5, d))}, {"rotationSpeed", 3},
                                                              {"movePointParent", "../" + route},
                                                              {"movePoints", Json::array({"../" + route + "/P0", "../" + route + "/P1", "../" + route + "/P2"})}},
                                                         Json{{"type", "Kinematic"}}})},
                             // No guide: a ship turns a little every frame, so it is drawn on its own.
                             {"children", Json::array({hull, bow, sides[0], sides[1], zone, Model("Model", "Models/Ship", "Materials/Model")})}});
    b.transporters.push_back(name);
    // One sweep for each leg, since the route bends at P1. The box is wider than the hull, which
    // leaves room for the ship's turning.
    b.Sweep(p0 - Up(0.25), p1 - Up(0.25), {3.4, 0.5, 3.4});
    b.Sweep(p1 - Up(0.25), p2 - Up(0.25), {3.4, 0.5, 3.4});
    b.Reseter(name, from.centre + Up(1) - Forward(yaw) * 0.2, yaw);
    b.Walk(edge - Forward(yaw) * 0.5);
    b.Ride(p2 + Forward(yaw) * 0.9 + Up(0.05)); // pressed against the bow
    // The hull reaches 1.6 m ahead of its middle; 0.1 is the gap left to the rest and 1.75 half
    // the rest's depth.
    const V3 centre = p2 + Forward(yaw) * (1.6 + 0.1 + 1.75);
    Rest rest = RestOnRiser(b, centre, yaw, std::max(rise, 1.0));
    b.Jump(centre - Forward(yaw) * 0.5);
    b.Walk(centre);
    return rest;
}

Rest Spiral(LandBuilder& b, const Rest& from, int count) {
    // The angle below divides by `count` - 1, so a count of 1 would divide by zero. Three steps
    // are 90 degrees apart and make up the half turn.
    count = std::max(count, 3);
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double stepHeight = Lerp(1.3, 1.8, d), stepAngle = 180.0 / (count - 1), radius = 3.0;
    const double thickness = stepHeight + 0.4;
    const V3 first = edge + Forward(yaw) * 1.15 + Up(stepHeight);
    // Steps hang `radius` out along the parent's z. Turning the parent 90 degrees to the left,
    // with the axis on the right, puts step 0 exactly at `first`.
    const double parentYaw = yaw - 90;
    const V3 axis = first + Right(yaw) * radius;
    const std::string name = b.Name("Spiral");
    Json children = Json::array();
    V3 last;
    for (int i = 0; i < count; ++i) {
        Json step{{"name", "Step" + std::to_string(i)},
                  {"transform", Json{{"position", Arr(Up(stepHeight * i))}, {"rotation", Arr({0, Wrap(stepAngle * i), 0})}}},
                  {"children", Json::array({Shape("Block", "Cube", i % 2 ? b.style.beam : b.style.deck, V3{0, -thickness / 2, radius}, {2.2, thickness, 1.9}, 0, true)})}};
        children.push_back(step);
        const double a = parentYaw + stepAngle * i;
        // Works out in land coordinates where the child step ends up through its parent's turn and
        // lift. The drawn step and the Solid box agree only while both use the same angle, radius
        // and height.
        last = axis + Forward(a) * radius + Up(stepHeight * i);
        b.Solid(last - Up(thickness / 2), {2.2, thickness, 2.2}, a);
        b.Climb(last);
    }
    Json post = Shape("Post", "Cylinder", b.style.trim, Up(stepHeight * (count - 1) / 2 - 1), {0.6, (stepHeight * (count - 1) + 2) / 2, 0.6});
    b.objects.push_back(Json{{"name", name},
                             {"transform", Transform(axis, parentYaw)},
                             {"components", Json::array({Json{{"type", "SpiralSortC"}, {"stepHeight", Num(stepHeight)}, {"stepAngle", Num(stepAngle)}}})},
                             {"children", children}});
    b.objects.push_back(post);
    // The shape was made with a position measured from the axis, but it is added beside the
    // spiral, not under it, so the position is replaced by one that includes the axis. `back()` is
    // the post only because it was pushed just before.
    b.objects.back()["transform"]["position"] = Arr(axis + Up(stepHeight * (count - 1) / 2 - 1));
    // The steps make half a turn, so the player leaves facing back the way they came, and the rest
    // takes that heading for the piece that follows.
    const double endYaw = yaw + 180;
    const V3 centre = last + Forward(endYaw) * (1.1 + 1.75) + Up(stepHeight);
    Rest rest = RestOnRiser(b, centre, endYaw, stepHeight - 0.1);
    b.Climb(centre);
    return rest;
}

Rest Glass(LandBuilder& b, const Rest& from, int count) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double fade = Lerp(0.8, 0.45, d), regen = Lerp(1.5, 0.8, d), paneDepth = 1.1;
    for (int i = 0; i < count; ++i) {
        // Panes repeat every 1.15 m, a depth of 1.1 and a gap of 0.05, so the first two have their
        // middles 0.6 and 1.75 m out.
        const V3 at = edge + Forward(yaw) * (0.05 + paneDepth * (i + 0.5) + 0.05 * i);
        // The pane is sunk by half its thickness, so its top is level with the rest. The trigger
        // on the root covers the 0.6 m above it.
        Json pane = Shape("Pane", "Cube", b.style.glass, Up(-0.08), {1.9, 0.16, paneDepth}, 0, true);
        b.objects.push_back(Json{{"name", b.Name("Glass")},
                                 {"transform", Transform(at, yaw)},
                                 {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.3, 0})}, {"size", Arr({1.9, 0.6, paneDepth})}},
                                                             Json{{"type", "GlassC"}, {"_renderer", "./Pane"}, {"brokenGlass", "Prefabs/Effects/GlassShards"},
                                                                  {"timeFade", Num(fade)}, {"timeRegen", Num(regen)}, {"breakSound", "Sounds/glass"}}})},
                                 {"children", Json::array({pane})}});
        b.Solid(at - Up(0.08), {1.9, 0.16, paneDepth}, yaw);
    }
    // Counts one gap before the first pane and one after each: four panes make 0.05 + 4 × 1.15 =
    // 4.65 m.
    const double length = 0.05 + count * (paneDepth + 0.05);
    for (double side : {-1.05, 1.05})
        b.objects.push_back(Shape(b.Name("Rail"), "Cube", b.style.beam, edge + Forward(yaw) * (length / 2) + Right(yaw) * side + Up(-0.1), {0.15, 0.2, length}, yaw));
    const V3 centre = edge + Forward(yaw) * (length + 1.75);
    Rest rest = b.AddRest(centre, yaw);
    b.Walk(centre);
    return rest;
}

Rest Updraft(LandBuilder& b, const Rest& from) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double rise = Lerp(5, 8, d);
    const V3 base = edge + Forward(yaw) * 1.3;
    b.Deck(b.Name("Pad"), base, 2.6, 2.6, yaw, 0.5);
    const std::string name = b.Name("Updraft");
    // The object is pitched by -90 about x so that its z axis stands upright, which is why the
    // rise is the third number of the box's size. The Air child sits at -rise / 2 along that axis,
    // at the foot of the column, and its own 90 degree turn undoes the pitch.
    b.objects.push_back(Json{{"name", name},
                             {"transform", Json{{"position", Arr(base + Up(rise / 2))}, {"rotation", Arr({-90, Wrap(yaw), 0})}}},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({2.2, 2.2, rise})}},
                                                         Json{{"type", "EnvironmentForceC"}, {"constForce", 14}, {"removePlayerGravity", true}}})},
                             {"children", Json::array({Json{{"name", "Air"},
                                                            {"transform", Json{{"position", Arr({0, 0, -rise / 2})}, {"rotation", Arr({90, 0, 0})}}},
                                                            {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                             {"settings", Json{{"looping", true}, {"playOnAwake", true}, {"rateOverTime", 14},
                                                                                                               {"lifetime", Pair(1.2, 1.8)}, {"speed", Pair(3.5, 5)},
                                                                                                               {"size", Pair(0.08, 0.16)}, {"startColor", Json::array({1, 1, 1, 0.8})},
                                                                                                               {"endColor", Json::array({1, 1, 1, 0})}, {"shape", "Cone"},
                                                                                                               {"coneAngle", 8}, {"shapeRadius", 0.9}, {"maxParticles", 40}}}}})}}})}});
    b.Solid(base + Up(rise / 2), {2.2, rise, 2.2}, yaw, false);
    b.objects.push_back(Shape(name + "Ring", "Cylinder", "Materials/Course/Glow", base + Up(0.03), {2.2, 0.03, 2.2}));
    b.Walk(edge - Forward(yaw) * 0.3); // the ride steps into the air
    // The rest's top is 0.4 m below the top of the air, so the player is carried above it before
    // moving across. For a rise of 5 it lies at 4.6, and the column of 4.0 reaches down to the
    // starting level.
    const V3 centre = edge + Forward(yaw) * (2.6 + 0.15 + 1.75) + Up(rise - 0.4);
    Rest rest = RestOnRiser(b, centre, yaw, rise - 1.0);
    b.Ride(centre);
    return rest;
}

Rest WindBridge(LandBuilder& b, const Rest& from, double spacing) {
    const double yaw = from.yaw, d = b.d;
    const V3 edge = from.centre + Forward(yaw) * from.half;
    const double length = Lerp(5, 8, d) * spacing, width = Lerp(2.6, 1.8, d);
    const V3 mid = edge + Forward(yaw) * (length / 2);
    b.Block(b.Name("Bridge"), mid, {width, 0.4, length}, yaw, b.style.beam);
    // The wind comes from either side with even odds.
    const double wind = b.rng.Next() < 0.5 ? -90 : 90;
    b.objects.push_back(Json{{"name", b.Name("Wind")},
                             {"transform", Transform(mid + Up(1.2), yaw + wind)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({length, 2.4, width + 1})}},
                                                         Json{{"type", "EnvironmentForceC"}, {"constForce", Num(Lerp(2, 4, d))}}})},
                             {"children", Json::array({Json{{"name", "Gust"},
                                                            {"transform", Json{{"rotation", Arr({90, 0, 0})}}},
                                                            {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                             {"settings", Json{{"looping", true}, {"playOnAwake", true}, {"rateOverTime", 8},
                                                                                                               {"lifetime", Pair(0.8, 1.4)}, {"speed", Pair(3, 5)},
                                                                                                               {"size", Pair(0.05, 0.1)}, {"startColor", Json::array({1, 1, 1, 0.7})},
                                                                                                               {"endColor", Json::array({1, 1, 1, 0})}, {"shape", "Cone"},
                                                                                                               {"coneAngle", 10}, {"shapeRadius", 1.5}, {"maxParticles", 24}}}}})}}})}});
    const V3 centre = edge + Forward(yaw) * (length + 1.75);
    Rest rest = b.AddRest(centre, yaw);
    b.Walk(mid);
    b.Walk(centre);
    return rest;
}

} // namespace landgen
