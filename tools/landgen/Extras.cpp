/*
 * Builds each extra as a JSON object tree and appends it to the builder's objects. A root carries
 * the transform, its children stay in the root's own space, and components name their partners by
 * relative paths such as "./Main", so renaming or moving a child means changing those strings too.
 * The stands, the ad pad and the hole leave the land's volume, overlap boxes and route untouched
 * and count on a deck being there. The mover alone widens the volume, along its path and round its
 * coin.
 */
#include "tools/landgen/Extras.h"

#include "tools/landgen/Objects.h"

namespace landgen {

// The root's box and the sphere on Near are separate triggers. The component reaches the second by
// path, and its 2.5 m radius takes in a player well before the 1.2 m box does. A cylinder is twice
// as tall as its y size, so the plinth spans 0 to 0.2 and the Model marker sits on its top.
void SkinStand(LandBuilder& b, const V3& at, double yaw, const std::string& skin) {
    const std::string name = b.Name("SkinStand");
    b.objects.push_back(Json{{"name", name},
                             {"transform", Transform(at, yaw)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({1.2, 2, 1.2})}},
                                                         Json{{"type", "GetSkinPointC"}, {"main", "./Main"}, {"modelParent", "./Main/Model"}, {"shopData", skin}, {"trigger", "./Near:PlayerEnterTriggerC"}}})},
                             {"children", Json::array({Json{{"name", "Main"},
                                                            {"children", Json::array({Shape("Plinth", "Cylinder", b.style.accent, Up(0.1), {1.2, 0.1, 1.2}),
                                                                                      Marker("Model", Up(0.2))})}},
                                                       Json{{"name", "Near"},
                                                            {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 2.5}},
                                                                                        Json{{"type", "PlayerEnterTriggerC"}}})}}})}});
}

// The root's box is the one trigger here. A cube's y size is its full height, so this plinth also
// ends at 0.2, and the Model marker at 0.6 hangs 0.4 m above it.
void VehicleStand(LandBuilder& b, const V3& at, double yaw, const std::string& vehicle) {
    b.objects.push_back(Json{{"name", b.Name("VehicleStand")},
                             {"transform", Transform(at, yaw)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({1.4, 2, 1.4})}},
                                                         Json{{"type", "GetVehiclePointC"}, {"main", "./Main"}, {"modelParent", "./Main/Model"}, {"currentVehicle", vehicle}}})},
                             {"children", Json::array({Json{{"name", "Main"},
                                                            {"children", Json::array({Shape("Plinth", "Cube", b.style.accent, Up(0.1), {1.4, 0.2, 1.4}),
                                                                                      Marker("Model", Up(0.6))})}}})}});
}

void AdPad(LandBuilder& b, const V3& at, double yaw, const std::string& id, int coins) {
    // startPos repeats the height given to the Button child below, so change both together. The
    // button is 0.12 tall: at 0.15 its top is at 0.21, and at clickPos's 0.03 it is at 0.09, just
    // above the base's top at 0.08.
    Json pad{{"type", "WatchAdsTriggerC"}, {"button", "./Button"}, {"startPos", Arr({0, 0.15, 0})}, {"clickPos", Arr({0, 0.03, 0})},
             {"timeDo", 0.4}, {"ID", id}};
    // With no reward the key is absent rather than written as zero.
    if (coins > 0) pad["coinReward"] = coins;
    b.objects.push_back(Json{{"name", b.Name("AdPad")},
                             {"transform", Transform(at, yaw)},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.6, 0})}, {"size", Arr({1.4, 1.2, 1.4})}},
                                                         pad})},
                             {"children", Json::array({Shape("Base", "Cylinder", b.style.trim, Up(0.04), {1.5, 0.04, 1.5}),
                                                       Shape("Button", "Cylinder", "Materials/Course/Glow", Up(0.15), {1.1, 0.06, 1.1})})}});
}

// The trigger runs from 2.0 to 0.4 m below `at`, so it takes a drop below the deck's top to reach
// it; the dark disc lies 0.2 m down.
void Hole(LandBuilder& b, const V3& at) {
    b.objects.push_back(Json{{"name", "Hole"},
                             {"transform", Transform(at - Up(1.2))},
                             {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({1.8, 1.6, 1.8})}}, Json{{"type", "HoleCheckC"}}})},
                             {"children", Json::array({Shape("Dark", "Cylinder", "Materials/Course/Hole", Up(1.0), {1.6, 0.02, 1.6})})}});
}

void Mover(LandBuilder& b, const V3& from, const V3& to, double yaw, double lift) {
    const std::string name = b.Name("Mover");
    // Raising both inner control points and pushing them 2 m to opposite sides bends the way into
    // a rising S. `yaw` shapes only this path; the platform itself is not turned.
    const V3 c1 = from + Up(lift) + Right(yaw) * 2, c2 = to + Up(lift) + Right(yaw) * -2;
    Json controls = Json::array({Marker("C0", from), Marker("C1", c1), Marker("C2", c2), Marker("C3", to)});
    const int count = 7;
    Json points = Json::array(), refs = Json::array();
    V3 previous = from;
    for (int i = 0; i < count; ++i) {
        // Cubic Bézier weights at even steps of t: i = 0 gives `from`, i = 6 gives `to`, and i = 3
        // gives t = 0.5 with weights 1/8, 3/8, 3/8, 1/8.
        const double t = double(i) / (count - 1), u = 1 - t;
        const V3 p = from * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + to * (t * t * t);
        std::string point = "B";
        point += std::to_string(i);
        points.push_back(Marker(point, p));
        // The path starts at the mover, so the route object has to stay its sibling under this
        // name.
        refs.push_back("../" + name + "Route/" + point);
        if (i > 0) b.Sweep(previous, p, {2.6, 0.4, 2.6});
        previous = p;
    }
    b.objects.push_back(Json{{"name", name + "Route"},
                             {"components", Json::array({Json{{"type", "BizierRouteC"}, {"controlPoints", Json::array({"./C0", "./C1", "./C2", "./C3"})},
                                                              {"pointParents", "."}, {"numOfPoint", count}}})},
                             {"children", controls}});
    // back() is still the route object here, so this has to run before the mover is pushed.
    b.objects.back()["children"].insert(b.objects.back()["children"].end(), points.begin(), points.end());
    Json zone{{"name", "Zone"},
              {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({2, 1.6, 2})}},
                                          Json{{"type", "MovingZoneC"}}, Json{{"type", "Kinematic"}}})}};
    Json deck = Shape("Deck", "Cube", b.style.lift, Up(-0.2), {2.4, 0.4, 2.4}, 0, true);
    deck["components"].push_back(Json{{"type", "Kinematic"}});
    b.objects.push_back(Json{{"name", name},
                             {"transform", Transform(from)},
                             {"components", Json::array({Json{{"type", "MoveObjectC"}, {"points", refs}, {"timeMove", Num(Lerp(6, 4, b.d))}}, Json{{"type", "Kinematic"}}})},
                             {"children", Json::array({deck, zone})}});
    // Halfway, the sideways pushes cancel and the path is 0.75 of `lift` above the midpoint, so
    // the coin hangs 1 m over it: a lift of 2 gives 1.5 + 1 = 2.5.
    b.Coin((from + to) * 0.5 + Up(lift * 0.75 + 1));
}

} // namespace landgen
