// One land being built: the template objects placed so far, the route the autopilot will follow,
// the rests the pieces stand between, and the boxes that make the land's volume and that the
// overlap check compares. The pieces (Pieces.h) and extras (Extras.h) add to it.
#pragma once

#include "tools/landgen/JsonWriter.h"
#include "tools/landgen/Random.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace landgen {

// The look of a world: its materials.
struct Style {
    std::string deck, beam, accent, trim, glass, spring, lift, ship, ground;
};
Style StyleOf(const std::string& name);

// Axis-aligned bounds, tagged with the piece (segment) that placed them.
struct Box3 {
    V3 lo, hi;
    int segment = 0;
};

struct Waypoint {
    V3 position;
    std::string action;
    double seconds = 0;
};

// The platform the player stands on between two pieces: square, `half` metres from centre to edge.
struct Rest {
    V3 centre; // on its top
    double yaw = 0;
    double half = 1.75;
};

// A finished land, as the course writer needs it.
struct Built {
    Json generated, route;
    std::vector<std::string> transporters;
    V3 exitPosition; // land-local
    double exitYaw = 0;
    double climb = 0;
    V3 lo, hi; // land-local bounds of everything placed
};

// The ground a world stands on, laid by its first land: x and z bounds in that land's space.
struct GroundPlan {
    V3 lo, hi;
};

class LandBuilder {
public:
    LandBuilder(std::string asset, Style style, double difficulty, uint64_t seed);

    // A fresh name for one more object of `kind`: "Deck1", "Deck2"...
    std::string Name(const std::string& kind);

    // Adds the box between `a` and `b` to the land's bounds and, unless a box already covers it, to its volume.
    void Grow(const V3& a, const V3& b);
    // The axis-aligned bounds of a box turned by `yaw`, kept for the overlap check when it `blocks`.
    void Solid(const V3& centre, const V3& size, double yaw, bool blocks = true);
    // The space a moving piece sweeps between two of its stops, as part of the land's volume.
    void Sweep(const V3& a, const V3& b, const V3& size);

    void Walk(const V3& p) { route.push_back({p, "Walk"}); }
    void Climb(const V3& p) { route.push_back({p, "Climb"}); }
    void Jump(const V3& p) { route.push_back({p, "Jump"}); }
    void Ride(const V3& p) { route.push_back({p, "Ride"}); }
    void Wait(const V3& p, double seconds) { route.push_back({p, "Wait", seconds}); }

    // A solid block whose top is centred on `topCentre`.
    Json& Block(const std::string& name, const V3& topCentre, const V3& size, double yaw, const std::string& material);
    // A platform with a trim under its edge, which reads as a deck on beams from below.
    void Deck(const std::string& name, const V3& topCentre, double width, double depth, double yaw, double thickness = 0.6);
    Rest AddRest(const V3& centre, double yaw, double half = 1.75);
    // The ground under the whole world, its top just under the start deck's, walled round, with
    // the land's volume over it: a fall that ends there records this land as the one stood on.
    // The walls are of `wallMaterial`, or of the ground's when none is given.
    void Ground(const GroundPlan& plan, const std::string& wallMaterial = "");
    void Coin(const V3& at);
    // A trigger volume that sends `transporter` home when the player walks through it.
    void Reseter(const std::string& transporter, const V3& centre, double yaw);
    // A deck beside `rest` on `side` (+1 right, -1 left), the side no piece leaves from; its centre.
    V3 Balcony(const Rest& rest, double side, const std::string& name);

    // Pieces of different segments that come closer than a player's height above each other.
    std::vector<std::string> Overlaps() const;
    // The objects with the land's volume added, and the route as route hints.
    Built Finish();

    std::string asset;
    Style style;
    double d; // difficulty, 0 (easy) to 1
    Random rng;
    Json objects = Json::array();
    std::vector<Waypoint> route;
    std::vector<std::string> transporters;
    std::vector<Box3> solids;
    std::vector<Rest> rests;
    int segment = 0; // the piece being placed; balconies and portals use their own negative numbers
    V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    // Every piece's bounds also become one box of the land's volume, so the volume follows the
    // climb instead of filling its whole bounding box, which would take in the next land's start.
    std::vector<Box3> area;

private:
    std::map<std::string, int> counters;
};

} // namespace landgen
