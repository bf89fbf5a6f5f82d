#include "tools/landgen/Climb.h"

#include "tools/landgen/Extras.h"
#include "tools/landgen/Objects.h"
#include "tools/landgen/Pieces.h"
#include "tools/landgen/Scenery.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace landgen {

namespace {

// One entry of a recipe's "pieces" or "extras": "kind" or "kind:argument"; a numeric argument is a count.
struct Piece {
    std::string kind;
    int count = 1;
};

Piece ParsePiece(const std::string& text) {
    Piece p;
    const size_t colon = text.find(':');
    p.kind = text.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
        p.count = std::stoi(argument);
    return p;
}

// Where the climb leaves the land: the top deck's centre and the way on.
struct Top {
    V3 centre;
    double exitYaw = 0;
};

Rest LayStart(LandBuilder& b) {
    Rest rest{{0, 0, 0}, 0, 2.0};
    b.Deck("StartDeck", rest.centre, 4, 4, 0);
    b.rests.push_back(rest);
    b.objects.push_back(Marker("StartPoint", Up(0.05)));
    b.Walk(Forward(0) * 1.2);
    return rest;
}

// Each piece turns `turn` degrees from the last and starts from the rest the last ended on.
Rest LayPieces(LandBuilder& b, Rest rest, const Json& pieces, double turn, double spacing) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        b.segment = int(i) + 1;
        const Piece p = ParsePiece(pieces[i].get<std::string>());
        if (i > 0) rest.yaw = Wrap(rest.yaw + turn);
        if (p.kind == "stairs") rest = Stairs(b, rest, p.count, spacing);
        else if (p.kind == "jumps") rest = Jumps(b, rest, p.count, spacing);
        else if (p.kind == "spring") rest = Launcher(b, rest, false);
        else if (p.kind == "bomb") rest = Launcher(b, rest, true);
        else if (p.kind == "lift") rest = Lift(b, rest, turn > 0 ? -1 : 1);
        else if (p.kind == "ship") rest = Ship(b, rest);
        else if (p.kind == "spiral") rest = Spiral(b, rest, p.count);
        else if (p.kind == "glass") rest = Glass(b, rest, p.count);
        else if (p.kind == "updraft") rest = Updraft(b, rest);
        else if (p.kind == "wind") rest = WindBridge(b, rest, spacing);
        else throw std::runtime_error(b.asset + ": unknown piece \"" + p.kind + "\"");
    }
    return rest;
}

// The top: a bigger deck with the checkpoint, left toward the next land (straight on at a world's end).
Top LayTop(LandBuilder& b, const Rest& rest, int segment, double turn, bool lastOfWorld, const std::string& checkpointRecord) {
    b.segment = segment;
    const double exitYaw = Wrap(rest.yaw + (lastOfWorld ? 0 : turn));
    const V3 topCentre = rest.centre + Forward(exitYaw) * (rest.half + 2.0);
    b.Deck("TopDeck", topCentre, 4, 4, exitYaw);
    b.Walk(rest.centre + Forward(exitYaw) * rest.half);
    const V3 flag = topCentre + Forward(exitYaw) * 0.6;
    b.objects.push_back(Checkpoint(checkpointRecord, flag, exitYaw));
    b.objects.push_back(Marker("EndPoint", topCentre - Forward(exitYaw) * 1.3 + Up(0.05), exitYaw));
    b.Walk(flag);
    return {topCentre, exitYaw};
}

// Coins above the route, spread evenly over its waypoints.
void ScatterCoins(LandBuilder& b, const Json& extras) {
    int coins = 0;
    for (const Json& e : extras) {
        const Piece p = ParsePiece(e.get<std::string>());
        if (p.kind == "coins") coins = p.count;
    }
    const size_t routeCount = b.route.size();
    for (int i = 0; i < coins && routeCount > 2; ++i) {
        const size_t at = 1 + size_t(i) * (routeCount - 2) / size_t(std::max(coins, 1));
        b.Coin(b.route[at].position + Up(1.0));
    }
}

// Balconies on the rests for the extras, lowest first, on the `outer` side.
void PlaceExtras(LandBuilder& b, const Json& extras, double outer) {
    size_t nextRest = 1;
    auto balcony = [&](const std::string& name) {
        const Rest& r = b.rests[std::min(nextRest, b.rests.size() - 1)];
        nextRest = nextRest + 1 < b.rests.size() ? nextRest + 1 : 1;
        b.segment = -100; // a balcony only meets the pieces of its own rest
        const V3 at = b.Balcony(r, outer, name);
        return std::pair<V3, double>(at, r.yaw + (outer < 0 ? 90 : -90)); // facing the rest
    };
    for (const Json& e : extras) {
        const Piece p = ParsePiece(e.get<std::string>());
        const std::string arg = e.get<std::string>().find(':') == std::string::npos ? "" : e.get<std::string>().substr(e.get<std::string>().find(':') + 1);
        if (p.kind == "coins") continue;
        if (p.kind == "skin") { auto [at, yaw] = balcony("Skin"); SkinStand(b, at, yaw, "Datas/Skins/" + arg); }
        else if (p.kind == "vehicle") { auto [at, yaw] = balcony("Vehicle"); VehicleStand(b, at, yaw, "Datas/Vehicles/" + arg); }
        else if (p.kind == "ad") { // "ad:<ID>" or "ad:<ID>:<coins>"
            const size_t colon = arg.find(':');
            const int coins = colon == std::string::npos ? 0 : std::stoi(arg.substr(colon + 1));
            auto [at, yaw] = balcony("Ad");
            AdPad(b, at, yaw, arg.substr(0, colon), coins);
        }
        else if (p.kind == "hole") {
            const Rest& r = b.rests[0];
            const V3 at = r.centre + Right(r.yaw) * (outer * (r.half + 1.6));
            // Two long sides and two short ones between them: overlapping corners would share a top.
            for (int k = 0; k < 4; ++k) {
                const double a = k * 90.0;
                b.Block("HoleRim" + std::to_string(k + 1), at + Forward(a) * 1.2, {k % 2 ? 1.6 : 3.2, 0.5, 0.8}, a, b.style.trim);
            }
            Hole(b, at);
        } else if (p.kind == "mover") {
            const Rest& r = b.rests[std::min(nextRest, b.rests.size() - 1)];
            nextRest = nextRest + 1 < b.rests.size() ? nextRest + 1 : 1;
            const V3 near = r.centre + Right(r.yaw) * (outer * (r.half + 1.4));
            const V3 far = near + Right(r.yaw) * (outer * 6) + Up(1.5);
            b.segment = -100;
            Mover(b, near, far, r.yaw, 2.0);
        } else {
            throw std::runtime_error(b.asset + ": unknown extra \"" + p.kind + "\"");
        }
    }
}

// Whether nothing solid stands higher than a gate over the square `half` metres round `centre`,
// with a little room for a fall that drifts sideways.
bool ClearAbove(const LandBuilder& b, const V3& centre, double half) {
    const double gateHeight = 3.0, reach = half + 1.0;
    return std::none_of(b.solids.begin(), b.solids.end(), [&](const Box3& box) {
        return box.hi.y > centre.y + gateHeight && box.lo.x < centre.x + reach && box.hi.x > centre.x - reach && box.lo.z < centre.z + reach &&
               box.hi.z > centre.z - reach;
    });
}

// Portals: forward off the top of a world's last land, behind the start of its first; on the
// summit, the goal and the gate that starts the climb again.
void PlacePortals(LandBuilder& b, const Neighbours& around, const Top& top, double outer) {
    b.segment = -200;
    if (around.lastOfWorld && !around.summit && !around.nextWorld.empty()) {
        const V3 deck = top.centre + Forward(top.exitYaw) * 4.0;
        b.Deck("PortalDeck", deck, 4, 4, top.exitYaw);
        b.objects.push_back(Gate("Portal", "PortalGateC",
                                 Json{{"destinationWorld", around.nextWorld}, {"portalType", "Next"}, {"teleportSound", "Sounds/portal"}, {"titleText", "./Title"}},
                                 deck, top.exitYaw, ""));
    }
    if (around.firstOfWorld && !around.previousWorld.empty()) {
        // Beside the start, facing it, clear of the view behind the player: on the inner side
        // unless the climb passes over it there, since a fall from the climb must not drop the
        // player through it into the world below.
        const double inner = -outer;
        const bool innerClear = ClearAbove(b, Right(0) * (inner * 4.0), 2.0);
        if (!innerClear && !ClearAbove(b, Right(0) * (outer * 4.0), 2.0))
            std::fprintf(stderr, "warning: %s: the climb passes over both sides of the start, where the portal stands\n", b.asset.c_str());
        const double side = innerClear ? inner : outer;
        const V3 deck = Right(0) * (side * 4.0);
        b.Deck("PortalDeck", deck, 4, 4, 0);
        b.objects.push_back(Gate("Portal", "PortalGateC",
                                 Json{{"destinationWorld", around.previousWorld}, {"portalType", "Previous"}, {"teleportSound", "Sounds/portal"}, {"titleText", "./Title"}},
                                 deck + Right(0) * (side * 0.8), side > 0 ? -90 : 90, ""));
    }
    if (around.summit) {
        b.objects.push_back(Goal(top.centre - Right(top.exitYaw) * 1.2 + Forward(top.exitYaw) * 0.6));
        const V3 deck = top.centre + Forward(top.exitYaw) * 4.0;
        b.Deck("GateDeck", deck, 4, 4, top.exitYaw);
        b.objects.push_back(Gate(around.againGate, "SelectWorldGateC", Json{{"destinationWorld", around.nextWorld}, {"teleportSound", "Sounds/portal"}}, deck,
                                 top.exitYaw, around.againTitle));
    }
}

} // namespace

Built BuildClimb(const std::string& asset, const std::string& checkpointRecord, const std::string& styleName, const Json& recipe,
                 const Neighbours& around) {
    const double difficulty = recipe.value("difficulty", 0.0), spacing = recipe.value("spacing", 1.0);
    LandBuilder b(asset, StyleOf(styleName), difficulty, recipe.value("seed", 1));
    const double turn = recipe.value("turn", 90.0);
    const Json& pieces = recipe.at("pieces");
    const Rest last = LayPieces(b, LayStart(b), pieces, turn, spacing);
    const Top top = LayTop(b, last, int(pieces.size()) + 1, turn, around.lastOfWorld, checkpointRecord);

    const Json& extras = recipe.value("extras", Json::array());
    ScatterCoins(b, extras);
    const double outer = turn > 0 ? -1 : 1;
    PlaceExtras(b, extras, outer);
    PlacePortals(b, around, top, outer);
    if (around.firstOfWorld) b.objects.push_back(Scenery(styleName));
    if (around.ground) b.Ground(*around.ground);

    for (const std::string& problem : b.Overlaps()) std::fprintf(stderr, "warning: %s: %s\n", asset.c_str(), problem.c_str());

    Built out = b.Finish();
    out.exitPosition = top.centre + Forward(top.exitYaw) * 4.0;
    out.exitYaw = top.exitYaw;
    out.climb = top.centre.y;
    if (out.climb < 15 || out.climb > 40) std::fprintf(stderr, "warning: %s climbs %.1f m (a land climbs 15 to 40 m)\n", asset.c_str(), out.climb);
    return out;
}

} // namespace landgen
