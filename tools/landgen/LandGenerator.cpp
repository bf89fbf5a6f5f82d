// Builds the course from a short recipe per land: skyclimb_landgen tools/landgen/Course.json content
//
// For every world of the recipe it writes the world record (Datas/Worlds), one land record per land
// (Datas/Lands, with the ScenePosition and SceneEulerAngles that stack the lands into one tall
// climb) and the land template (Lands/<asset>). A template's root holds the LandC, a child
// "Generated" that every run rewrites, the route hints the autopilot follows, and a child "Hand" that is read back from the existing file and kept as it is, so hand-placed
// pieces survive a rebuild. The route hints sit beside the LandC on the root, rewritten too.
// The output is the same on every run for the same recipe.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Degrees are the unit of yaw in this program; Pi serves to turn them into radians just before sin
// and cos. The recipe's "turn" is in degrees as well.
constexpr double Pi = 3.14159265358979323846;
// The column under a rest's deck is as wide as the deck (a rest is 3.5 m square): a player carried
// up its side by a spring or an updraft meets no lip to catch on, and it wraps the deck's trim, whose
// sides would flicker against its own where the two overlapped at one width.
constexpr double RiserWidth = 3.5;

// ---- small maths: left-handed, y up; yaw turns +z toward +x ----

struct V3 {
    // One type serves for points, directions and sizes, in metres. Zero defaults let a
    // value-initialised V3 stand for the land's own origin, which the hub's untouched exitPosition
    // relies on.
    double x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
};

// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0). Pieces are laid out as an edge plus Forward
// times a length, so they never need a rotation matrix.
V3 Forward(double yaw) { return {std::sin(yaw * Pi / 180), 0, std::cos(yaw * Pi / 180)}; }
// This is Forward turned by a further 90 degrees: yaw 0 gives (1, 0, 0), yaw 90 gives (0, 0, -1).
// A negative factor therefore means the left side when looking along the yaw.
V3 Right(double yaw) { return {std::cos(yaw * Pi / 180), 0, -std::sin(yaw * Pi / 180)}; }
V3 Up(double y) { return {0, y, 0}; }
// The clamp on t means a difficulty below 0 or above 1 gives the same sizes as 0 or 1, so a recipe
// cannot push a piece past the two ends written at its call. The ends may fall as well as rise:
// Lerp(2.2, 1.6, 0.5) is 1.9.
double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }
// Brings an angle into [0, 360). fmod keeps the sign of its input, so a left turn needs the
// correction: -90 stays -90 after fmod and becomes 270, while 450 becomes 90.
double Wrap(double yaw) {
    yaw = std::fmod(yaw, 360.0);
    return yaw < 0 ? yaw + 360 : yaw;
}

// A deterministic generator (xorshift), so a recipe always gives the same land.
struct Random {
    // The whole memory of the generator. Every draw advances it, so adding, removing or reordering
    // a draw in one piece changes all random offsets that follow it in the same land. Each land
    // has its own generator, so other lands are not affected.
    uint64_t state;
    // A xorshift state of 0 would stay 0 for good. The added constant keeps seed 0 away from that,
    // and the odd multiplier spreads neighbouring seeds such as 1 and 2 far apart, so their first
    // draws do not look alike.
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    double Next() { // [0, 1)
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits are kept because a double holds 53 bits exactly. The largest result is
        // (2^53 - 1) / 2^53, so 1 itself is never returned.
        return double(state >> 11) / double(1ull << 53);
    }
    // Callers write the draw as Range(-1, 1) times a Lerp that may be 0. At difficulty 0 the
    // offset vanishes, but the draw still happens, so the sequence keeps its step.
    double Range(double a, double b) { return a + (b - a) * Next(); }
};

// Rounds to a thousandth so that noise from sin and cos does not reach the files: 6.123e-17 is
// written as 0, and 0.12345 as 0.123. Steady text matters because Save compares texts to decide
// whether to write.
Json Num(double v) {
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0; // no "-0"
    // Whole values go out as integers, so 2.0 is written as 2 and not 2.0. The 1e9 limit keeps the
    // conversion to int64_t well inside its range; larger values stay doubles.
    if (std::fabs(r - std::round(r)) < 1e-9 && std::fabs(r) < 1e9) return Json(int64_t(std::llround(r)));
    return Json(r);
}
Json Arr(const V3& v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }
Json Pair(double a, double b) { return Json::array({Num(a), Num(b)}); }

// ---- writing: objects one member a line, short lists of plain values on one line ----

bool IsFlat(const Json& j) {
    if (!j.is_array()) return false;
    for (const Json& e : j)
        if (e.is_structured()) return false;
    // The length is that of the compact dump, which has no blank after its commas. The line that
    // Write makes adds one per comma, so it can be a little longer than this limit.
    return j.dump().size() < 90;
}

// Recursive writer that appends to `out`. `indent` is the indent of the line that holds the
// opening bracket. The caller has already written that line's padding and key, so the opening
// bracket is appended without padding; only members and the closing bracket get their own.
void Write(const Json& j, std::string& out, int indent) {
    const std::string pad(size_t(indent + 2), ' '), end(size_t(indent), ' ');
    if (j.is_object()) {
        if (j.empty()) { out += "{}"; return; }
        out += "{\n";
        size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            // Wrapping the key in a Json and dumping it adds the quotes and escapes special
            // characters, which plain joining of the string would not do.
            out += pad + Json(it.key()).dump() + ": ";
            Write(it.value(), out, indent + 2);
            // JSON allows no comma after the last member, hence the look at i + 1. An object
            // iterator has no index, which is why i is counted beside it.
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += end + "}";
    } else if (j.is_array()) {
        if (j.empty()) { out += "[]"; return; }
        if (IsFlat(j)) {
            out += "[";
            for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += pad;
            Write(j[i], out, indent + 2);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += end + "]";
    } else {
        out += j.dump();
    }
}

// Writes the text only when it differs from what is on disk, so a second run with the same recipe
// leaves the files and their modification times untouched.
void Save(const fs::path& path, const Json& j) {
    std::string text;
    Write(j, text, 0);
    text += "\n";
    fs::create_directories(path.parent_path());
    // A file that does not exist yet gives an empty old text. The new text ends with a newline at
    // least, so the two differ and the file is created.
    std::ifstream in(path);
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == text) return;
    // The stream is a temporary, so it is flushed and closed at the end of this statement. A later
    // ReadHand or Load in the same run would see the full file.
    std::ofstream(path) << text;
}

// Both failures, an unreadable file and malformed JSON, leave as a runtime_error that starts with
// the path. The parser's own message gives a position but not which file it was reading, and a run
// reads many templates.
Json Load(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    try {
        return Json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

// ---- the look of a world: its materials ----

struct Style {
    // Each member is a material asset path without its extension, as the MeshRenderer entries need
    // it. Pieces pick by role, so a new world look needs new materials and no change to the
    // pieces.
    std::string deck, beam, accent, trim, glass, spring, lift, ship;
};

// Builds the paths by plain joining: "Hub" gives Materials/Course/HubDeck, HubBeam and so on. Run
// saves colours under the same folder, style name and key, so a world's "colors" must use the
// suffixes listed here. Glass and Spring carry no style name and are shared by all worlds.
Style StyleOf(const std::string& name) {
    const std::string m = "Materials/Course/" + name;
    return {m + "Deck", m + "Beam", m + "Accent", m + "Trim", "Materials/Course/Glass",
            "Materials/Course/Spring", m + "Lift", m + "Ship"};
}

// ---- one land being built ----

struct Box3 {
    // Lowest and highest corner, aligned to the axes and local to the land.
    V3 lo, hi;
    // Number of the piece the box belongs to: 0 for the start deck, 1 and up for the recipe's
    // pieces in order, and large negative values for balconies, movers and portals. Overlaps uses
    // the distance between two numbers to tell neighbours from strangers.
    int segment = 0;
};

struct Waypoint {
    // Land-local, like every position here; the land's ScenePosition and SceneEulerAngles place it
    // in the world afterwards.
    V3 position;
    std::string action;
    // Goes into the file only when the action is "Wait"; RouteJson leaves it out for the rest.
    double seconds = 0;
};

// The platform the player stands on between two pieces: square, `half` metres from centre to edge.
struct Rest {
    // Pieces measure heights from here, so a block under a deck has to allow for the deck's own
    // thickness of 0.6.
    V3 centre; // on its top
    // The direction in which the next piece leaves. A piece returns the rest with the yaw it
    // arrived on, and BuildClimb adds the turn to its own copy before it starts the next piece.
    double yaw = 0;
    // Pieces that end on a rest place its centre 1.75 beyond its near edge. If this default
    // changes, those offsets and RiserWidth (twice this value) must change with it.
    double half = 1.75;
};

class LandBuilder {
public:
    LandBuilder(std::string asset, Style style, double difficulty, uint64_t seed)
        : asset(std::move(asset)), style(std::move(style)), d(difficulty), rng(seed) {}

    std::string asset;
    Style style;
    double d;
    Random rng;
    // The children of "Generated", in the order of creation. Pieces refer to one another by paths
    // such as "../Lift1Start", which hold only while both stand side by side in this list.
    Json objects = Json::array();
    std::vector<Waypoint> route;
    // Bare names of the lifts and ships. Template puts "./Generated/" before each, so a name
    // listed here has to belong to a direct entry of `objects`.
    std::vector<std::string> transporters;
    // Boxes for the overlap check alone; they are not written to the template. Swept space of
    // moving pieces is kept out of it and goes into `area` instead.
    std::vector<Box3> solids;
    // Index 0 is the start deck, then one rest per piece. BuildClimb hangs balconies on the
    // entries from 1 on and the hole on entry 0.
    std::vector<Rest> rests;
    std::map<std::string, int> counters;
    int segment = 0;
    V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};

    // Numbers each kind on its own, from 1: Deck1, Deck2, Lift1. Names have to be unique among
    // siblings because paths find objects by them. An extra call in the middle renumbers the later
    // pieces of that kind.
    std::string Name(const std::string& kind) { return kind + std::to_string(++counters[kind]); }

    // Every piece's bounds also become one box of the land's volume, so the volume follows the
    // climb instead of filling its whole bounding box, which would take in the next land's start.
    std::vector<Box3> area;

    // Takes the low corner first and the high corner second; it does not sort them. Callers that
    // have two free points, such as Sweep, must order the coordinates themselves.
    void Grow(const V3& a, const V3& b) {
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
        // The box is padded by 0.6 to the sides, 1 below and 2.6 above, so a player standing or
        // jumping on a piece is inside the volume and not just touching its top.
        const Box3 box{a - V3{0.6, 1, 0.6}, b + V3{0.6, 2.6, 0.6}, segment};
        for (const Box3& other : area)
            if (other.lo.x <= box.lo.x && other.lo.y <= box.lo.y && other.lo.z <= box.lo.z && other.hi.x >= box.hi.x &&
                other.hi.y >= box.hi.y && other.hi.z >= box.hi.z)
                return;
        // Reached only when no earlier box holds this one entirely. This keeps down the number of
        // colliders: a coin close above a deck usually adds none. A later, larger box does not
        // remove the smaller ones before it.
        area.push_back(box);
    }

    // The axis-aligned bounds of a box turned by `yaw`, kept for the overlap check.
    void Solid(const V3& centre, const V3& size, double yaw, bool blocks = true) {
        // Absolute values give the extent of the turned box whatever its quadrant. A box 2 wide
        // and 4 deep at yaw 90 has c = 0 and s = 1, so its half extents become 2 along x and 1
        // along z; at 45 degrees both are about 2.12.
        const double c = std::fabs(std::cos(yaw * Pi / 180)), s = std::fabs(std::sin(yaw * Pi / 180));
        const V3 half{(size.x * c + size.z * s) / 2, size.y / 2, (size.x * s + size.z * c) / 2};
        Grow(centre - half, centre + half);
        // With `blocks` false the piece still counts for the land's volume but may be passed
        // through, as the updraft's column of air is.
        if (blocks) solids.push_back({centre - half, centre + half, segment});
    }

    // The space a moving piece sweeps between two of its stops, as part of the land's volume.
    void Sweep(const V3& a, const V3& b, const V3& size) {
        // The size is taken along the axes without a yaw, so callers pass square footprints, which
        // stay right when the land turns by quarter turns.
        const V3 half = size * 0.5;
        Grow({std::min(a.x, b.x) - half.x, std::min(a.y, b.y) - half.y, std::min(a.z, b.z) - half.z},
             {std::max(a.x, b.x) + half.x, std::max(a.y, b.y) + half.y, std::max(a.z, b.z) + half.z});
    }

    // The route is followed in the order of these calls, so a piece has to make them in the order
    // the player moves, and after the calls of the piece before it. BuildClimb also spreads the
    // coins by index into this list.
    void Walk(const V3& p) { route.push_back({p, "Walk"}); }
    void Climb(const V3& p) { route.push_back({p, "Climb"}); }
    void Jump(const V3& p) { route.push_back({p, "Jump"}); }
    void Ride(const V3& p) { route.push_back({p, "Ride"}); }
    void Wait(const V3& p, double seconds) { route.push_back({p, "Wait", seconds}); }

    // Rotation and scale are left out when they are at their defaults, which keeps the templates
    // short. A null `scale` means none was asked for.
    static Json Transform(const V3& position, double yaw = 0, const V3* scale = nullptr) {
        Json t = Json::object();
        t["position"] = Arr(position);
        if (yaw != 0) t["rotation"] = Arr({0, Wrap(yaw), 0});
        if (scale) t["scale"] = Arr(*scale);
        return t;
    }

    static Json Mesh(const std::string& mesh, const std::string& material) {
        return Json::array({Json{{"type", "MeshFilter"}, {"mesh", mesh}}, Json{{"type", "MeshRenderer"}, {"material", material}}});
    }

    // A drawn shape; `collider` adds a solid box of its size.
    static Json Shape(const std::string& name, const std::string& mesh, const std::string& material, const V3& position,
                      const V3& size, double yaw = 0, bool collider = false) {
        // The size becomes the transform's scale, so the unit meshes are stretched to it. A cube's
        // size is its real size, but a cylinder is 2 high at scale 1, so its y value is half its
        // height: 0.5 for the hub's plaza, which is 1 thick.
        Json o{{"name", name}, {"transform", Transform(position, yaw, &size)}, {"components", Mesh(mesh, material)}};
        if (collider) o["components"].push_back(Json{{"type", "BoxCollider"}});
        return o;
    }

    // A solid block whose top is at `top`.
    Json& Block(const std::string& name, const V3& topCentre, const V3& size, double yaw, const std::string& material) {
        // Callers think in the height a player stands at, while the cube mesh is centred, so the
        // centre drops by half the height: a top at 3.9 with a height of 0.6 puts it at 3.6.
        const V3 centre = topCentre - Up(size.y / 2);
        Solid(centre, size, yaw);
        objects.push_back(Shape(name, "Cube", material, centre, size, yaw, true));
        // The reference points into the array's storage, so it holds only until the next push to
        // `objects`. Use it at once, as Deck does, and do not keep it across another piece.
        return objects.back();
    }

    // A platform with a trim under its edge, which reads as a deck on beams from below.
    void Deck(const std::string& name, const V3& topCentre, double width, double depth, double yaw, double thickness = 0.6) {
        Json& deck = Block(name, topCentre, {width, thickness, depth}, yaw, style.deck);
        // The trim is 0.15 narrower than the deck on each side, so its sides stay clear of the
        // deck's faces.
        const double w = width - 0.3, dep = depth - 0.3;
        // A child inherits the deck's scale, so sizes in metres are divided by it: 3.2 / 3.5
        // across a rest. The offset is scaled too: -0.65 times 0.6 is -0.39 m, which hangs the 0.7
        // high trim from inside the deck to 0.44 m below it. It is drawn only and not entered in
        // the solids.
        deck["children"] = Json::array({Shape("Trim", "Cube", style.trim, Up(-0.65), {w / width, 0.7 / thickness, dep / depth})});
    }

    // Common end of the pieces: it makes the deck and records it. The rest comes back as a copy,
    // so turning it later does not alter the recorded yaw that the balconies use.
    Rest AddRest(const V3& centre, double yaw, double half = 1.75) {
        Deck(Name("Deck"), centre, half * 2, half * 2, yaw);
        rests.push_back({centre, yaw, half});
        return rests.back();
    }

    void Coin(const V3& at) {
        // A coin can hang beyond the boxes of the pieces, so it enlarges the volume itself; it is
        // no solid, since a player may pass through it.
        Grow(at - V3{0.4, 0.4, 0.4}, at + V3{0.4, 0.4, 0.4});
        // The disc sits in the child "Model" because its flat scale and its quarter turn would
        // otherwise distort the round trigger on the root, which keeps its radius of 0.55 in
        // metres.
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
                                                         Json{{"name", "Model"},
                                                              {"transform", Json{{"rotation", Arr({90, 0, 0})}, {"scale", Arr({0.6, 0.06, 0.6})}}},
                                                              {"components", Mesh("Cylinder", "Materials/Coin")}}})}});
    }

    Json Guide(const V3& at) const {
        // The half turn about x makes the cone point down at the place to step on. The owner finds
        // it by the path "./Guide", so it has to be a direct child with this name.
        return Json{{"name", "Guide"},
                    {"transform", Json{{"position", Arr(at)}, {"rotation", Arr({180, 0, 0})}, {"scale", Arr({0.5, 0.6, 0.5})}}},
                    {"components", Mesh("Cone", "Materials/Course/Glow")}};
    }

    // A trigger volume that sends `transporter` home when the player walks through it.
    void Reseter(const std::string& transporter, const V3& centre, double yaw) {
        // The path starts with "../" because the reset volume and its transporter are siblings. It
        // stands on the rest before the ride, from the deck's top to 2 m above it, and is 3 m
        // wide, so it covers most of the 3.5 m deck.
        objects.push_back(Json{{"name", transporter + "Reset"},
                               {"transform", Transform(centre, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({3, 2, 1.2})}},
                                                           Json{{"type", "TransportReseterC"}, {"transporter", "../" + transporter}}})}});
    }

    static Json Marker(const std::string& name, const V3& at, double yaw = 0) {
        // An empty object that exists for its place and heading; components refer to it by path.
        return Json{{"name", name}, {"transform", Transform(at, yaw)}};
    }

    // ---- pieces: each starts at the front edge of the rest it stands on and ends on a new rest ----

    // Blocks to climb: each top is a grab's height above the last.
    Rest Stairs(const Rest& from, int count, double spacing) {
        const double yaw = from.yaw;
        // The front edge of the rest along its heading. It uses `half` and not a fixed 1.75
        // because the start deck has 2.0.
        const V3 edge = from.centre + Forward(yaw) * from.half;
        // Difficulty makes the steps higher, shallower and narrower: 1.3 high, 2.2 deep and 3.0
        // wide at 0 against 1.9, 1.6 and 2.0 at 1. `spacing` stretches only the depth, so the
        // climb's height does not depend on it.
        const double rise = Lerp(1.3, 1.9, d), depth = Lerp(2.2, 1.6, d) * spacing, width = Lerp(3.0, 2.0, d);
        // Makes count - 1 steps, because the rest is the last one to climb. "stairs:3" at
        // difficulty 0 gives tops at 1.3 and 2.6 and the deck at 3.9; a count of 1 gives just the
        // deck.
        for (int i = 1; i < count; ++i) {
            const double side = rng.Range(-1, 1) * Lerp(0, 0.4, d);
            // Step i covers depth * (i - 1) to depth * i from the edge, so the steps join without
            // a gap along the climb.
            const V3 centre = edge + Forward(yaw) * (depth * (i - 0.5)) + Right(yaw) * side + Up(rise * i);
            // The height is the rise plus 0.5, so a step reaches 0.5 below the top of the one
            // before it and no slit opens between the two.
            Block(Name("Step"), centre, {width, rise + 0.5, depth}, yaw, i % 2 ? style.beam : style.deck);
            Climb(centre);
        }
        const V3 centre = edge + Forward(yaw) * (depth * (count - 1) + 1.75) + Up(rise * count);
        Rest rest = AddRest(centre, yaw);
        // Its top is the underside of the deck, and its foot lies 0.5 below the top of the last
        // step. With a rise of 1.3 and three climbs the deck is at 3.9, and the riser spans 3.3
        // down to 2.1 behind a step at 2.6.
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, rise - 0.1, RiserWidth}, yaw, style.beam);
        Climb(centre);
        return rest;
    }

    // Pads across gaps, each a little higher: jumps from the edge.
    Rest Jumps(const Rest& from, int count, double spacing) {
        const double yaw = from.yaw;
        // The gap is measured from edge to edge, so `spacing` changes the real jump and not the
        // distance between centres.
        const double gap = Lerp(0.8, 1.5, d) * spacing, pad = Lerp(2.6, 1.7, d);
        V3 edge = from.centre + Forward(yaw) * from.half;
        // Runs count + 1 times: count pads, then the rest. "jumps:2" therefore asks for three
        // jumps.
        for (int i = 0; i <= count; ++i) {
            const bool last = i == count;
            const double rise = rng.Range(0.1, Lerp(0.3, 0.6, d));
            // The last landing is kept in line and uses no draw. Drawing here for it as well would
            // shift the random values of the pieces that follow.
            const double side = last ? 0 : rng.Range(-1, 1) * Lerp(0, 0.5, d);
            const double size = last ? 3.5 : pad;
            // At difficulty 0 with spacing 1 the first pad's centre is 0.8 + 1.3 = 2.1 from the
            // edge. The far edge is then at 3.4, from where the next gap is counted.
            const V3 centre = edge + Forward(yaw) * (gap + size / 2) + Right(yaw) * side + Up(rise);
            // The take-off point lies 0.45 short of the edge, so the route still has ground there
            // when the jump begins.
            Walk(edge - Forward(yaw) * 0.45);
            if (last) {
                Jump(centre - Forward(yaw) * 0.6);
                Rest rest = AddRest(centre, yaw);
                Walk(centre);
                return rest;
            }
            Deck(Name("Pad"), centre, pad, pad, yaw, 0.5);
            Jump(centre);
            // The new edge carries the pad's sideways shift and its height along, so shifts and
            // rises add up from pad to pad and every gap stays within reach of the pad before it.
            edge = centre + Forward(yaw) * (pad / 2);
        }
        return rests.back();
    }

    // A pad that throws the player up onto a higher deck; a bomb does it once, then regrows.
    Rest Launcher(const Rest& from, bool bomb) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        const double rise = bomb ? Lerp(2.4, 3.2, d) : Lerp(3.0, 4.2, d);
        // The form is v = sqrt(2 a h), the speed that carries a thrown body to height h, with 25
        // for a and h 1.3 m above the deck so the player clears its edge. A rise of 3.0 gives
        // sqrt(50 * 4.3), about 14.7. Changing the rise needs no separate tuning of the force.
        const double force = std::sqrt(2 * 25 * (rise + 1.3));
        Deck(Name("Pad"), edge + Forward(yaw) * 1.25, 2.5, 2.5, yaw, 0.5);
        const V3 at = edge + Forward(yaw) * 1.25;
        // The two kinds are numbered apart, but both carry the tag "Spring".
        const std::string name = Name(bomb ? "Bomb" : "Spring");
        Json piece{{"name", name}, {"tag", "Spring"}};
        if (bomb) {
            // The bomb's root has no scale, so its collider and its children are given in metres.
            // The spring below is the other way round: its scaled root stretches a plain collider.
            piece["transform"] = Transform(at + Up(0.1), yaw);
            piece["components"] = Json::array({Json{{"type", "BoxCollider"}, {"center", Arr({0, 0, 0})}, {"size", Arr({1.3, 0.2, 1.3})}},
                                               Json{{"type", "BombC"}, {"force", Num(force)}, {"explosionPrefab", "Prefabs/Explosion"}, {"timeRegen", 3}}});
            piece["children"] = Json::array({Shape("Shell", "Sphere", "Materials/Bomb", Up(0.05), {1.2, 0.5, 1.2}),
                                             Shape("Fuse", "Cylinder", "Materials/Course/Spring", Up(0.35), {0.12, 0.12, 0.12})});
        } else {
            const V3 scale{1.4, 0.2, 1.4};
            piece["transform"] = Transform(at + Up(0.1), yaw, &scale);
            Json components = Mesh("Cylinder", style.spring);
            components.push_back(Json{{"type", "BoxCollider"}});
            components.push_back(Json{{"type", "SpringC"}, {"force", Num(force)}});
            components.push_back(Json{{"type", "SpringAnimation"}, {"timeScaleUp", 0.08}, {"timeScaleDown", 0.25}});
            piece["components"] = components;
        }
        objects.push_back(piece);
        Walk(edge + Forward(yaw) * 0.3); // on the pad, short of the spring: the ride steps on
        // The pad is 2.5 deep, 0.05 is left free, and the deck's half width follows. The higher
        // deck therefore starts just past the pad and does not hang over the spring.
        const V3 centre = edge + Forward(yaw) * (2.55 + 1.75) + Up(rise);
        Rest rest = AddRest(centre, yaw);
        // From the deck's underside down to the level of the pad: with a rise of 3.0 it spans 2.4
        // to 0.
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, rise - 0.6, RiserWidth}, yaw, style.beam);
        Ride(centre);
        return rest;
    }

    // A lift that waits at the edge and climbs to a deck beside its top. Its rail stands on
    // `railSide` (+1 right, -1 left): away from the side the last piece came in from, where the
    // follow camera still is as the player steps on, or the rail hides the player for the ride.
    Rest Lift(const Rest& from, double railSide) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        // The time comes from the rise and a speed of 2 to 3 m/s, so a higher lift takes longer
        // and does not go faster: 5 m at difficulty 0 takes 2.5 s. The random half metre is drawn
        // before the time is worked out, so both agree.
        const double rise = Lerp(5, 9, d) + rng.Range(-0.5, 0.5), time = rise / Lerp(2.0, 3.0, d);
        const std::string name = Name("Lift");
        // The lift's deck is 2.8 deep, so a centre 1.5 from the edge leaves a gap of 0.1 to the
        // rest.
        const V3 start = edge + Forward(yaw) * 1.5;
        const V3 top = start + Up(rise);
        // The two end points are siblings of the lift, not children; as children they would travel
        // with it.
        objects.push_back(Marker(name + "Start", start, yaw));
        objects.push_back(Marker(name + "Top", top, yaw));
        // Centred 0.2 below the lift's origin and 0.4 thick, so its top is at the origin. Start,
        // top and the height of the last deck can then all be given as standing heights.
        Json deck = Shape("Deck", "Cube", style.lift, Up(-0.2), {2.8, 0.4, 2.8}, 0, true);
        deck["components"].push_back(Json{{"type", "Kinematic"}});
        objects.push_back(Json{{"name", name},
                               {"transform", Transform(start, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.9, 0})}, {"size", Arr({2.4, 1.8, 2.4})}},
                                                           Json{{"type", "Kinematic"}},
                                                           Json{{"type", "LiftC"}, {"guide", "./Guide"}, {"timeMove", Num(time)}, {"startPos", "../" + name + "Start"}, {"destination", "../" + name + "Top"}},
                                                           Json{{"type", "MovingZoneC"}}})},
                               {"children", Json::array({deck, Guide(Up(2.6))})}});
        transporters.push_back(name);
        // Adds the whole shaft to the land's volume, so a rider halfway up is still inside the
        // land.
        Sweep(start - Up(0.2), top - Up(0.2), {2.8, 0.4, 2.8});
        // The rail spans from 1 m below the start up to the lift's top height. At 1.6 to the side,
        // its inner face is 0.075 clear of the lift's deck, whose side is at 1.4.
        const V3 rail = start + Right(yaw) * (railSide * 1.6) + Up(rise / 2 - 0.5);
        objects.push_back(Shape(name + "Rail", "Cube", style.beam, rail, {0.25, rise + 1, 0.25}, yaw));
        Solid(rail, {0.25, rise + 1, 0.25}, yaw); // drawn only, but nothing else may stand in it
        Reseter(name, from.centre + Up(1) - Forward(yaw) * 0.2, yaw);
        Walk(edge - Forward(yaw) * 0.5); // the ride starts by stepping on
        Ride(top + Up(0.05));
        // Measured from the lift's centre: the deck starts 1.6 ahead, while the lift's edge is at
        // 1.4, which leaves 0.2 to step across.
        const V3 centre = top + Forward(yaw) * (1.5 + 0.1 + 1.75);
        Rest rest = AddRest(centre, yaw);
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, rise - 0.6, RiserWidth}, yaw, style.beam);
        Walk(centre);
        return rest;
    }

    // A ship that sails across a gap, rising, with a swing to one side on the way.
    Rest Ship(const Rest& from) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        // Length and rise follow from the difficulty alone; only the sideways swing of the middle
        // point is random, so both ends stay in line with the rest.
        const double length = Lerp(6, 10, d), rise = Lerp(1, 3, d), swing = rng.Range(-0.8, 0.8);
        const std::string name = Name("Ship");
        // The hull is 3.2 long, so its stern starts 0.1 from the edge of the rest.
        const V3 p0 = edge + Forward(yaw) * 1.7;
        const V3 p1 = p0 + Forward(yaw) * (length / 2) + Right(yaw) * swing + Up(rise / 2);
        const V3 p2 = p0 + Forward(yaw) * length + Up(rise);
        const std::string route = name + "Route";
        Json points = Json::array({Marker("P0", p0, yaw), Marker("P1", p1, yaw), Marker("P2", p2, yaw)});
        // This parent has no transform, so the markers' land-local positions hold unchanged. The
        // ship names them by "../", which is why the route is a sibling and does not sail along.
        objects.push_back(Json{{"name", route}, {"children", points}});
        Json hull = Shape("Hull", "Cube", style.ship, Up(-0.25), {2.4, 0.5, 3.2}, 0, true);
        hull["components"].push_back(Json{{"type", "Kinematic"}});
        // A low bow that a rider leaning forward stands against; a jump clears it at the end.
        Json bow = Shape("Bow", "Cube", style.trim, V3{0, 0.3, 1.45}, {2.4, 0.6, 0.3}, 0, true);
        bow["components"].push_back(Json{{"type", "Kinematic"}});
        Json sides = Json::array();
        // The rails' outer faces at 1.2 line up with the sides of the 2.4 m hull. They have
        // colliders, so together with the bow they keep a rider from sliding off as the ship
        // turns.
        for (double side : {-1.05, 1.05}) {
            Json rail = Shape(side < 0 ? "RailL" : "RailR", "Cube", style.trim, V3{side, 0.3, 0}, {0.3, 0.6, 3.2}, 0, true);
            rail["components"].push_back(Json{{"type", "Kinematic"}});
            sides.push_back(rail);
        }
        Json zone{{"name", "Zone"},
                  {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({2.2, 2, 3})}},
                                              Json{{"type", "MovingZoneC"}}, Json{{"type", "Kinematic"}}})}};
        objects.push_back(Json{{"name", name},
                               {"transform", Transform(p0, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.9, 0})}, {"size", Arr({2, 1.8, 2.6})}},
                                                           Json{{"type", "ShipC"}, {"speed", Num(Lerp(2.5, 3.5, d))}, {"rotationSpeed", 3},
                                                                {"movePointParent", "../" + route},
                                                                {"movePoints", Json::array({"../" + route + "/P0", "../" + route + "/P1", "../" + route + "/P2"})}},
                                                           Json{{"type", "Kinematic"}}})},
                               // No guide: a ship turns a little every frame, so each part of it is drawn on its own.
                               {"children", Json::array({hull, bow, sides[0], sides[1], zone})}});
        transporters.push_back(name);
        // Two boxes, one per leg, follow the bend at the middle point. The square of 3.4 takes in
        // the 3.2 m hull on either heading.
        Sweep(p0 - Up(0.25), p1 - Up(0.25), {3.4, 0.5, 3.4});
        Sweep(p1 - Up(0.25), p2 - Up(0.25), {3.4, 0.5, 3.4});
        Reseter(name, from.centre + Up(1) - Forward(yaw) * 0.2, yaw);
        Walk(edge - Forward(yaw) * 0.5);
        Ride(p2 + Forward(yaw) * 0.9 + Up(0.05)); // pressed against the bow
        // Half the hull, a gap of 0.1 and half the deck. The route jumps over that gap, since the
        // bow bars the way for walking.
        const V3 centre = p2 + Forward(yaw) * (1.6 + 0.1 + 1.75);
        Rest rest = AddRest(centre, yaw);
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, std::max(rise, 1.0), RiserWidth}, yaw, style.beam);
        Jump(centre - Forward(yaw) * 0.5);
        Walk(centre);
        return rest;
    }

    // Steps around a post, half a turn, each a grab's height above the last; laid out exactly as
    // the spiral arrangement sorts its children.
    Rest Spiral(const Rest& from, int count) {
        // The step angle divides by count - 1, so a count of 1 must not reach it. Three steps are
        // the least, at 0, 90 and 180 degrees.
        count = std::max(count, 3);
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        const double stepHeight = Lerp(1.3, 1.8, d), stepAngle = 180.0 / (count - 1), radius = 3.0;
        const double thickness = stepHeight + 0.4;
        const V3 first = edge + Forward(yaw) * 1.15 + Up(stepHeight);
        // The axis lies 3 m to the right of the first step, so seen from the axis that step is at
        // yaw - 90. From there the angle grows by 180 degrees in total, and the last step ends on
        // the far side of the axis, 6 m to the right of the first.
        const double parentYaw = yaw - 90;
        const V3 axis = first + Right(yaw) * radius;
        const std::string name = Name("Spiral");
        Json children = Json::array();
        V3 last;
        for (int i = 0; i < count; ++i) {
            // The step object turns about the axis while its block stands out by the radius along
            // z, so height and angle alone place it. These are the two values handed to
            // SpiralSortC, which must match the loop.
            Json step{{"name", "Step" + std::to_string(i)},
                      {"transform", Json{{"position", Arr(Up(stepHeight * i))}, {"rotation", Arr({0, Wrap(stepAngle * i), 0})}}},
                      {"children", Json::array({Shape("Block", "Cube", i % 2 ? style.beam : style.deck, V3{0, -thickness / 2, radius}, {2.2, thickness, 1.9}, 0, true)})}};
            children.push_back(step);
            // Works out the same place again in land coordinates, for the solids, the route and
            // the final rest. With yaw 0, difficulty 0 and three steps from the start deck, the
            // tops are at (0, 1.3, 3.15), (3, 2.6, 6.15) and (6, 3.9, 3.15).
            const double a = parentYaw + stepAngle * i;
            last = axis + Forward(a) * radius + Up(stepHeight * i);
            Solid(last - Up(thickness / 2), {2.2, thickness, 2.2}, a);
            Climb(last);
        }
        // Height is halved for the cylinder mesh. The post reaches from 2 m below the first step's
        // top to the level of the last step's top.
        Json post = Shape("Post", "Cylinder", style.trim, Up(stepHeight * (count - 1) / 2 - 1), {0.6, (stepHeight * (count - 1) + 2) / 2, 0.6});
        objects.push_back(Json{{"name", name},
                               {"transform", Transform(axis, parentYaw)},
                               {"components", Json::array({Json{{"type", "SpiralSortC"}, {"stepHeight", Num(stepHeight)}, {"stepAngle", Num(stepAngle)}}})},
                               {"children", children}});
        // The post is an entry of its own beside the spiral, because the spiral's children are the
        // steps to be arranged. Its position was made relative to the axis, so the next line
        // replaces it with a land-local one.
        objects.push_back(post);
        objects.back()["transform"]["position"] = Arr(axis + Up(stepHeight * (count - 1) / 2 - 1));
        // Half a turn has reversed the heading, and the rest takes over this yaw. BuildClimb adds
        // its turn to it: after a spiral entered at 0 with a turn of 90, the next piece leaves at
        // 270.
        const double endYaw = yaw + 180;
        const V3 centre = last + Forward(endYaw) * (1.1 + 1.75) + Up(stepHeight);
        Rest rest = AddRest(centre, endYaw);
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, stepHeight - 0.1, RiserWidth}, endYaw, style.beam);
        Climb(centre);
        return rest;
    }

    // A bridge of glass panes that break a moment after they are touched: cross without stopping.
    Rest Glass(const Rest& from, int count) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        const double fade = Lerp(0.8, 0.45, d), regen = Lerp(1.5, 0.8, d), paneDepth = 1.1;
        for (int i = 0; i < count; ++i) {
            // Panes are 1.1 deep with 0.05 before each one, so the first centres are 0.6 and 1.75
            // from the edge.
            const V3 at = edge + Forward(yaw) * (0.05 + paneDepth * (i + 0.5) + 0.05 * i);
            // The solid pane is a child named by "./Pane", separate from the trigger on its
            // parent, which fills the 0.6 m above the glass.
            Json pane = Shape("Pane", "Cube", style.glass, Up(-0.08), {1.9, 0.16, paneDepth}, 0, true);
            objects.push_back(Json{{"name", Name("Glass")},
                                   {"transform", Transform(at, yaw)},
                                   {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.3, 0})}, {"size", Arr({1.9, 0.6, paneDepth})}},
                                                               Json{{"type", "GlassC"}, {"_renderer", "./Pane"}, {"brokenGlass", "Prefabs/Effects/GlassShards"},
                                                                    {"timeFade", Num(fade)}, {"timeRegen", Num(regen)}, {"breakSound", "Sounds/glass"}}})},
                                   {"children", Json::array({pane})}});
            Solid(at - Up(0.08), {1.9, 0.16, paneDepth}, yaw);
        }
        // One gap before the first pane, then pane and gap for each: four panes make 4.65. The
        // closing gap lies before the rest.
        const double length = 0.05 + count * (paneDepth + 0.05);
        for (double side : {-1.05, 1.05})
            objects.push_back(Shape(Name("Rail"), "Cube", style.beam, edge + Forward(yaw) * (length / 2) + Right(yaw) * side + Up(-0.1), {0.15, 0.2, length}, yaw));
        const V3 centre = edge + Forward(yaw) * (length + 1.75);
        Rest rest = AddRest(centre, yaw);
        // No waypoint is set on the panes, so the route crosses them in one go and does not slow
        // down on glass that is about to break.
        Walk(centre);
        return rest;
    }

    // A column of rising air that floats the player up to a deck beside its top.
    Rest Updraft(const Rest& from) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        const double rise = Lerp(5, 8, d);
        const V3 base = edge + Forward(yaw) * 1.3;
        Deck(Name("Pad"), base, 2.6, 2.6, yaw, 0.5);
        const std::string name = Name("Updraft");
        // The object is tipped by -90 about x so that its z points up. That is why the height of
        // the column is the third value of the collider's size, and why the air starts at -rise /
        // 2 along z, at the foot.
        objects.push_back(Json{{"name", name},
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
        Solid(base + Up(rise / 2), {2.2, rise, 2.2}, yaw, false);
        objects.push_back(Shape(name + "Ring", "Cylinder", "Materials/Course/Glow", base + Up(0.03), {2.2, 0.03, 2.2}));
        Walk(edge - Forward(yaw) * 0.3); // the ride steps into the air
        // The deck's top is 0.4 below the top of the column, so the player is lifted past its edge
        // before moving over onto it.
        const V3 centre = edge + Forward(yaw) * (2.6 + 0.15 + 1.75) + Up(rise - 0.4);
        Rest rest = AddRest(centre, yaw);
        Block(Name("Riser"), centre - Up(0.6), {RiserWidth, rise - 1.0, RiserWidth}, yaw, style.beam);
        Ride(centre);
        return rest;
    }

    // A narrow bridge across a steady side wind.
    Rest WindBridge(const Rest& from, double spacing) {
        const double yaw = from.yaw;
        const V3 edge = from.centre + Forward(yaw) * from.half;
        const double length = Lerp(5, 8, d) * spacing, width = Lerp(2.6, 1.8, d);
        const V3 mid = edge + Forward(yaw) * (length / 2);
        Block(Name("Bridge"), mid, {width, 0.4, length}, yaw, style.beam);
        // One draw picks the side from which the wind blows, left or right of the bridge with
        // equal chance.
        const double wind = rng.Next() < 0.5 ? -90 : 90;
        // The object is turned by 90 degrees to the bridge, so its x runs along the bridge and its
        // z across. Hence the length comes first in the size, and the width, with 0.5 to spare on
        // either side, last.
        objects.push_back(Json{{"name", Name("Wind")},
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
        Rest rest = AddRest(centre, yaw);
        Walk(mid);
        Walk(centre);
        return rest;
    }

    // ---- extras on a balcony beside a rest, off the route ----

    // The place for a balcony beside `rest`, on the side that no piece leaves from.
    V3 Balcony(const Rest& rest, double side, const std::string& name) {
        // The balcony is 3.2 wide, so its half of 1.6 added to the rest's half makes the two decks
        // meet edge to edge. `side` is +1 for right and -1 for left of the rest's recorded
        // heading.
        const V3 centre = rest.centre + Right(rest.yaw) * (side * (rest.half + 1.6));
        Deck(name + "Deck", centre, 3.2, 3.2, rest.yaw, 0.5);
        return centre;
    }

    void SkinStand(const V3& at, double yaw, const std::string& skin) {
        const std::string name = Name("SkinStand");
        // "./Near:PlayerEnterTriggerC" names a child and, after the colon, a component on it. The
        // wide sphere of 2.5 sits on a child of its own so it stays apart from the narrow box on
        // the root.
        objects.push_back(Json{{"name", name},
                               {"transform", Transform(at, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({1.2, 2, 1.2})}},
                                                           Json{{"type", "GetSkinPointC"}, {"main", "./Main"}, {"modelParent", "./Main/Model"}, {"shopData", skin}, {"trigger", "./Near:PlayerEnterTriggerC"}}})},
                               {"children", Json::array({Json{{"name", "Main"},
                                                              {"children", Json::array({Shape("Plinth", "Cylinder", style.accent, Up(0.1), {1.2, 0.1, 1.2}),
                                                                                        Marker("Model", Up(0.2))})}},
                                                         Json{{"name", "Near"},
                                                              {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 2.5}},
                                                                                          Json{{"type", "PlayerEnterTriggerC"}}})}}})}});
    }

    void VehicleStand(const V3& at, double yaw, const std::string& vehicle) {
        objects.push_back(Json{{"name", Name("VehicleStand")},
                               {"transform", Transform(at, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({1.4, 2, 1.4})}},
                                                           Json{{"type", "GetVehiclePointC"}, {"main", "./Main"}, {"modelParent", "./Main/Model"}, {"currentVehicle", vehicle}}})},
                               {"children", Json::array({Json{{"name", "Main"},
                                                              {"children", Json::array({Shape("Plinth", "Cube", style.accent, Up(0.1), {1.4, 0.2, 1.4}),
                                                                                        Marker("Model", Up(0.6))})}}})}});
    }

    void AdPad(const V3& at, double yaw, const std::string& id) {
        // The button's position in the children repeats `startPos`, and `clickPos` lies 0.12
        // lower. Change the first two together, or the button would not stand where its movement
        // begins.
        objects.push_back(Json{{"name", Name("AdPad")},
                               {"transform", Transform(at, yaw)},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 0.6, 0})}, {"size", Arr({1.4, 1.2, 1.4})}},
                                                           Json{{"type", "WatchAdsTriggerC"}, {"button", "./Button"}, {"startPos", Arr({0, 0.15, 0})}, {"clickPos", Arr({0, 0.03, 0})},
                                                                {"timeDo", 0.4}, {"ID", id}}})},
                               {"children", Json::array({Shape("Base", "Cylinder", style.trim, Up(0.04), {1.5, 0.04, 1.5}),
                                                         Shape("Button", "Cylinder", "Materials/Course/Glow", Up(0.15), {1.1, 0.06, 1.1})})}});
    }

    void Hole(const V3& at) {
        // The trigger reaches from 2.0 to 0.4 below the rim's top, so walking over the rim does
        // not touch it while dropping in does. The dark disc is drawn at 0.2 below the top.
        objects.push_back(Json{{"name", "Hole"},
                               {"transform", Transform(at - Up(1.2))},
                               {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Arr({1.8, 1.6, 1.8})}}, Json{{"type", "HoleCheckC"}}})},
                               {"children", Json::array({Shape("Dark", "Cylinder", "Materials/Course/Hole", Up(1.0), {1.6, 0.02, 1.6})})}});
    }

    // A platform that shuttles along a curved route, sampled from its Bézier control points.
    void Mover(const V3& from, const V3& to, double yaw, double lift) {
        const std::string name = Name("Mover");
        // The inner control points are raised by `lift` and shifted 2 m to opposite sides, which
        // bends the path into an arch with an S seen from above.
        const V3 c1 = from + Up(lift) + Right(yaw) * 2, c2 = to + Up(lift) + Right(yaw) * -2;
        Json controls = Json::array({Marker("C0", from), Marker("C1", c1), Marker("C2", c2), Marker("C3", to)});
        const int count = 7;
        Json points = Json::array(), refs = Json::array();
        V3 previous = from;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / (count - 1), u = 1 - t;
            // The cubic Bézier sum. At t = 0 and t = 1 it returns `from` and `to` exactly, so the
            // first and last sample are the stops, and the seven samples lie at steps of 1/6 in t.
            const V3 p = from * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + to * (t * t * t);
            std::string point = "B";
            point += std::to_string(i);
            points.push_back(Marker(point, p));
            refs.push_back("../" + name + "Route/" + point);
            if (i > 0) Sweep(previous, p, {2.6, 0.4, 2.6});
            previous = p;
        }
        objects.push_back(Json{{"name", name + "Route"},
                               {"components", Json::array({Json{{"type", "BizierRouteC"}, {"controlPoints", Json::array({"./C0", "./C1", "./C2", "./C3"})},
                                                                {"pointParents", "."}, {"numOfPoint", count}}})},
                               {"children", controls}});
        // The samples follow the control points as children of the route, where
        // "../Mover1Route/B0" and the like find them. This relies on the route being the last
        // entry pushed, so nothing may be pushed in between.
        objects.back()["children"].insert(objects.back()["children"].end(), points.begin(), points.end());
        Json zone{{"name", "Zone"},
                  {"components", Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"size", Arr({2, 1.6, 2})}},
                                              Json{{"type", "MovingZoneC"}}, Json{{"type", "Kinematic"}}})}};
        Json deck = Shape("Deck", "Cube", style.lift, Up(-0.2), {2.4, 0.4, 2.4}, 0, true);
        deck["components"].push_back(Json{{"type", "Kinematic"}});
        objects.push_back(Json{{"name", name},
                               {"transform", Transform(from)},
                               {"components", Json::array({Json{{"type", "MoveObjectC"}, {"points", refs}, {"timeMove", Num(Lerp(6, 4, d))}}, Json{{"type", "Kinematic"}}})},
                               {"children", Json::array({deck, zone})}});
        // At t = 0.5 the curve lies three quarters of `lift` above the middle of the two stops,
        // and the sideways shifts cancel. The added 1 puts the coin within reach of a rider at the
        // top of the arch.
        Coin((from + to) * 0.5 + Up(lift * 0.75 + 1));
    }

    // Pieces of different segments that come closer than a player's height above each other.
    std::vector<std::string> Overlaps() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < solids.size(); ++i)
            for (size_t j = i + 1; j < solids.size(); ++j) {
                const Box3 &a = solids[i], &b = solids[j];
                // Neighbouring pieces share a rest and must touch, so they are not compared.
                // Balconies and movers at -100 and portals at -200 are far from the climb's
                // numbers, so they are tested against it, but not against others with their own
                // number.
                if (std::abs(a.segment - b.segment) <= 1) continue;
                const double m = 0.05;
                // Boxes that are apart in plan, or overlap by less than 0.05, do not count; pieces
                // laid edge to edge would otherwise be reported for rounding.
                if (a.lo.x >= b.hi.x - m || b.lo.x >= a.hi.x - m || a.lo.z >= b.hi.z - m || b.lo.z >= a.hi.z - m) continue;
                // Both directions are tested because either box may be the upper one. A deck whose
                // top is at 10 with an underside at 12.4 above it is reported, since 2.4 is less
                // than 2.6.
                if (a.lo.y >= b.hi.y + 2.6 || b.lo.y >= a.hi.y + 2.6) continue;
                out.push_back("segments " + std::to_string(a.segment) + " and " + std::to_string(b.segment) + " meet near (" +
                              std::to_string(int(a.lo.x)) + ", " + std::to_string(int(a.lo.y)) + ", " + std::to_string(int(a.lo.z)) + ")");
            }
        return out;
    }
};

// ---- the recipe ----

struct Piece {
    std::string kind;
    // Pieces without a number, such as "spring", keep 1.
    int count = 1;
};

// Splits "stairs:4" into the kind "stairs" and a count of 4. With no colon, find returns npos and
// substr takes the whole text as the kind.
Piece ParsePiece(const std::string& text) {
    Piece p;
    const size_t colon = text.find(':');
    p.kind = text.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : text.substr(colon + 1);
    // The digit test lets the same form carry names: "skin:Ninja" keeps count 1 instead of failing
    // in stoi, and BuildClimb reads the name from the text itself. It also rules out negative
    // counts. A number too large for int throws and ends the run.
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
        p.count = std::stoi(argument);
    return p;
}

struct LandPlan {
    std::string world, asset;
    Json recipe;
    V3 position;
    double yaw = 0;
};

// What a land needs to know of the course around it.
struct Neighbours {
    std::string previousWorld, nextWorld; // for the portals: world asset paths, empty when none
    // `summit` marks the last land of the last world. There `nextWorld` holds the world to start
    // again from, so the ordinary next portal has to be held back.
    bool firstOfWorld = false, lastOfWorld = false, summit = false;
    std::string againGate, againTitle; // on the summit: the gate that starts the climb again
};

struct Built {
    Json generated, route;
    std::vector<std::string> transporters;
    // Where the start of the next land goes, and with exitYaw its heading. BuildHub leaves both at
    // zero.
    V3 exitPosition; // land-local
    double exitYaw = 0;
    double climb = 0;
};

// Builds a gate whose opening matches its trigger: the posts at 1.6 are 0.4 wide, so their inner
// faces are 2.8 apart, the width of the collider and of the surface.
Json Gate(const std::string& name, const std::string& component, const Json& fields, const V3& at, double yaw, const std::string& title) {
    Json components = Json::array({Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr({0, 1.5, 0})}, {"size", Arr({2.8, 3, 0.8})}}});
    // The Json type keeps the order of insertion, so starting with "type" puts it first in the
    // file, with the caller's fields after it.
    Json ordered{{"type", component}};
    for (auto it = fields.begin(); it != fields.end(); ++it) ordered[it.key()] = it.value();
    components.push_back(ordered);
    Json children = Json::array({LandBuilder::Shape("PostL", "Cube", "Materials/Course/Stone", V3{-1.6, 1.6, 0}, {0.4, 3.2, 0.4}),
                                 LandBuilder::Shape("PostR", "Cube", "Materials/Course/Stone", V3{1.6, 1.6, 0}, {0.4, 3.2, 0.4}),
                                 LandBuilder::Shape("Lintel", "Cube", "Materials/Course/Stone", V3{0, 3.3, 0}, {3.6, 0.4, 0.5}),
                                 LandBuilder::Shape("Surface", "Cube", "Materials/Portal", V3{0, 1.5, 0}, {2.8, 3, 0.05})});
    Json text{{"name", "Title"}, {"transform", Json{{"position", Arr({0, 4.1, 0})}}},
              {"components", Json::array({Json{{"type", "TextMesh"}, {"text", title}, {"characterSize", 0.45}, {"billboard", true}}})}};
    children.push_back(text);
    return Json{{"name", name}, {"transform", LandBuilder::Transform(at, yaw)}, {"components", components}, {"children", children}};
}

Json Checkpoint(const std::string& landRecord, const V3& at, double yaw) {
    // The root refers to its parts by path, so the children's names are fixed. The sparkle has
    // looping and playOnAwake off and a burst of 24, so it stays still until something starts it.
    return Json{{"name", "CheckPoint"},
                {"transform", LandBuilder::Transform(at, yaw)},
                {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 1.2}},
                                            Json{{"type", "CheckPointC"}, {"landData", landRecord}, {"coin", "./Coin"}, {"checkPointModel", "./Flag"},
                                                 {"particle", "./Sparkle"}, {"reachAudio", "Sounds/checkpoint"}, {"_collider", "."}}})},
                {"children", Json::array({Json{{"name", "Coin"},
                                               {"transform", Json{{"position", Arr({0, 1.1, 0})}, {"rotation", Arr({90, 0, 0})}, {"scale", Arr({0.9, 0.08, 0.9})}}},
                                               {"components", LandBuilder::Mesh("Cylinder", "Materials/Coin")}},
                                          Json{{"name", "Flag"},
                                               {"children", Json::array({LandBuilder::Shape("Pole", "Cylinder", "Materials/Metal", Up(1.1), {0.1, 1.1, 0.1}),
                                                                         LandBuilder::Shape("Cloth", "Cube", "Materials/FlagRed", V3{0.4, 1.85, 0}, {0.7, 0.45, 0.05})})}},
                                          Json{{"name", "Sparkle"},
                                               {"transform", Json{{"position", Arr({0, 1, 0})}}},
                                               {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                {"settings", Json{{"looping", false}, {"playOnAwake", false}, {"burstCount", 24}, {"rateOverTime", 0},
                                                                                                  {"lifetime", Pair(0.4, 0.8)}, {"speed", Pair(2, 4)}, {"size", Pair(0.08, 0.16)},
                                                                                                  {"startColor", Json::array({1, 0.85, 0.3, 1})}, {"endColor", Json::array({1, 1, 1, 0})},
                                                                                                  {"shape", "Sphere"}, {"shapeRadius", 0.3}}}}})}}})}};
}

Json Goal(const V3& at) {
    // The burst, like a checkpoint's sparkle, does not start by itself and is reached by the path
    // "./Burst".
    return Json{{"name", "Goal"},
                {"transform", LandBuilder::Transform(at)},
                {"components", Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", Arr({0, 1, 0})}, {"radius", 1}},
                                            Json{{"type", "DestinationC"}, {"guide", "./Guide"}, {"reachParticle", "./Burst"}, {"reachSound", "Sounds/coin"}}})},
                {"children", Json::array({Json{{"name", "Guide"},
                                               {"transform", Json{{"position", Arr({0, 2.6, 0})}, {"rotation", Arr({180, 0, 0})}, {"scale", Arr({0.6, 0.8, 0.6})}}},
                                               {"components", LandBuilder::Mesh("Cone", "Materials/Coin")}},
                                          Json{{"name", "Burst"},
                                               {"transform", Json{{"position", Arr({0, 1, 0})}}},
                                               {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                                                {"settings", Json{{"looping", false}, {"playOnAwake", false}, {"burstCount", 60}, {"rateOverTime", 0},
                                                                                                  {"lifetime", Pair(0.8, 1.6)}, {"speed", Pair(3, 7)}, {"size", Pair(0.1, 0.25)},
                                                                                                  {"startColor", Json::array({1, 0.9, 0.4, 1})}, {"endColor", Json::array({1, 1, 1, 0})},
                                                                                                  {"shape", "Sphere"}, {"shapeRadius", 0.5}}}}})}}})}};
}

// The volume covering the land: one trigger box per piece.
Json Area(const std::vector<Box3>& boxes) {
    // The object has no transform, so the boxes' land-local centres can be used as they are. All
    // colliders sit on one object with a single PlayerEnterTriggerC, which Template names as the
    // land's trigger.
    Json components = Json::array();
    for (const Box3& b : boxes)
        components.push_back(Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Arr((b.lo + b.hi) * 0.5)}, {"size", Arr(b.hi - b.lo)}});
    components.push_back(Json{{"type", "PlayerEnterTriggerC"}});
    return Json{{"name", "Area"}, {"components", components}};
}

// Keeps the order of the route, since the list itself is the path.
Json RouteJson(const std::vector<Waypoint>& route) {
    Json points = Json::array();
    for (const Waypoint& w : route) {
        Json p{{"Position", Arr(w.position)}, {"Action", w.action}};
        if (w.action == "Wait") p["Seconds"] = Num(w.seconds);
        points.push_back(p);
    }
    return points;
}

// Land-local: the start deck is centred on the origin with its top at 0, the climb heads +z.
Built BuildClimb(const std::string& asset, const std::string& landRecord, const std::string& styleName, const Json& recipe,
                 const Neighbours& around) {
    // Missing keys mean an easy land with normal gaps; "seed" defaults to 1 and "turn" to 90.
    // "pieces" has no default and its absence ends the run with an error.
    const double difficulty = recipe.value("difficulty", 0.0), spacing = recipe.value("spacing", 1.0);
    LandBuilder b(asset, StyleOf(styleName), difficulty, recipe.value("seed", 1));
    const double turn = recipe.value("turn", 90.0);
    // The start counts as a rest with half 2.0 to match its deck of 4 by 4, so the first piece
    // starts at its real edge.
    Rest rest{{0, 0, 0}, 0, 2.0};
    b.Deck("StartDeck", rest.centre, 4, 4, 0);
    b.rests.push_back(rest);
    // Template refers to this name as ./Generated/StartPoint. The marker lies 0.05 above the deck.
    b.objects.push_back(LandBuilder::Marker("StartPoint", Up(0.05)));
    b.Walk(Forward(0) * 1.2);

    const Json& pieces = recipe.at("pieces");
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Set before the piece is built, because Solid and Grow stamp their boxes with it.
        // Starting at 1 makes the start deck, at 0, a neighbour of the first piece.
        b.segment = int(i) + 1;
        const Piece p = ParsePiece(pieces[i].get<std::string>());
        // The first piece goes straight ahead, and each later one turns. With 90 degrees the
        // headings run 0, 90, 180, 270 and then 0 again, so the climb winds up above its own
        // beginning; this is why the overlap check is needed.
        if (i > 0) rest.yaw = Wrap(rest.yaw + turn);
        // Each builder takes the rest reached so far and hands back the one it ends on. That chain
        // is the only link between pieces, so their order in the recipe can be changed freely.
        if (p.kind == "stairs") rest = b.Stairs(rest, p.count, spacing);
        else if (p.kind == "jumps") rest = b.Jumps(rest, p.count, spacing);
        else if (p.kind == "spring") rest = b.Launcher(rest, false);
        else if (p.kind == "bomb") rest = b.Launcher(rest, true);
        else if (p.kind == "lift") rest = b.Lift(rest, turn > 0 ? -1 : 1);
        else if (p.kind == "ship") rest = b.Ship(rest);
        else if (p.kind == "spiral") rest = b.Spiral(rest, p.count);
        else if (p.kind == "glass") rest = b.Glass(rest, p.count);
        else if (p.kind == "updraft") rest = b.Updraft(rest);
        else if (p.kind == "wind") rest = b.WindBridge(rest, spacing);
        else throw std::runtime_error(asset + ": unknown piece \"" + p.kind + "\"");
    }

    // The top: a bigger deck with the checkpoint, left toward the next land.
    b.segment = int(pieces.size()) + 1;
    // The last land of a world goes straight on, to its portal or gate; others turn once more so
    // that the next land carries on the winding.
    const double exitYaw = Wrap(rest.yaw + (around.lastOfWorld ? 0 : turn));
    // The top deck is 4 wide and joins the last rest edge to edge at the same height, so the
    // land's climb is the height of that rest.
    const V3 topCentre = rest.centre + Forward(exitYaw) * (rest.half + 2.0);
    b.Deck("TopDeck", topCentre, 4, 4, exitYaw);
    b.Walk(rest.centre + Forward(exitYaw) * rest.half);
    const V3 flag = topCentre + Forward(exitYaw) * 0.6;
    b.objects.push_back(Checkpoint(landRecord, flag, exitYaw));
    // Set 1.3 back from the centre while the checkpoint stands 0.6 ahead of it, so the two are 1.9
    // apart. The name is used by Template.
    b.objects.push_back(LandBuilder::Marker("EndPoint", topCentre - Forward(exitYaw) * 1.3 + Up(0.05), exitYaw));
    b.Walk(flag);

    // Coins above the route, spread evenly over its waypoints.
    const Json& extras = recipe.value("extras", Json::array());
    int coins = 0;
    for (const Json& e : extras) {
        const Piece p = ParsePiece(e.get<std::string>());
        if (p.kind == "coins") coins = p.count;
    }
    // The count is taken once, after the last waypoint has been added, so the spread covers the
    // finished route.
    const size_t routeCount = b.route.size();
    for (int i = 0; i < coins && routeCount > 2; ++i) {
        // Leaves out the first and last waypoints. With 12 waypoints and 5 coins the indices are
        // 1, 3, 5, 7 and 9.
        const size_t at = 1 + size_t(i) * (routeCount - 2) / size_t(std::max(coins, 1));
        b.Coin(b.route[at].position + Up(1.0));
    }

    // Balconies on the rests for the extras, lowest first, on the outer side.
    const double outer = turn > 0 ? -1 : 1;
    // Starts past index 0, because the start deck is kept for the hole and the portal back.
    size_t nextRest = 1;
    auto balcony = [&](const std::string& name) {
        const Rest& r = b.rests[std::min(nextRest, b.rests.size() - 1)];
        // After the highest rest it goes back to 1. With four rests the extras go to 1, 2, 3 and
        // then 1 again.
        nextRest = nextRest + 1 < b.rests.size() ? nextRest + 1 : 1;
        b.segment = -100; // a balcony only meets the pieces of its own rest
        const V3 at = b.Balcony(r, outer, name);
        return std::pair<V3, double>(at, r.yaw + (outer < 0 ? 90 : -90)); // facing the rest
    };
    for (const Json& e : extras) {
        const Piece p = ParsePiece(e.get<std::string>());
        // Takes the text after the colon as it stands, because ParsePiece returns only a number.
        const std::string arg = e.get<std::string>().find(':') == std::string::npos ? "" : e.get<std::string>().substr(e.get<std::string>().find(':') + 1);
        if (p.kind == "coins") continue;
        if (p.kind == "skin") { auto [at, yaw] = balcony("Skin"); b.SkinStand(at, yaw, "Datas/Skins/" + arg); }
        else if (p.kind == "vehicle") { auto [at, yaw] = balcony("Vehicle"); b.VehicleStand(at, yaw, "Datas/Vehicles/" + arg); }
        else if (p.kind == "ad") { auto [at, yaw] = balcony("Ad"); b.AdPad(at, yaw, arg); }
        else if (p.kind == "hole") {
            const Rest& r = b.rests[0];
            // The rim's half width of 1.6 is added to that of the start deck, so the rim meets the
            // deck and can be walked onto.
            const V3 at = r.centre + Right(r.yaw) * (outer * (r.half + 1.6));
            // Two long sides and two short ones between them: overlapping corners would share a top.
            for (int k = 0; k < 4; ++k) {
                // Even turns give sides 3.2 long, odd ones sides 1.6 long. At 1.2 from the middle
                // and 0.8 wide they leave a square opening of 1.6.
                const double a = k * 90.0;
                b.Block("HoleRim" + std::to_string(k + 1), at + Forward(a) * 1.2, {k % 2 ? 1.6 : 3.2, 0.5, 0.8}, a, b.style.trim);
            }
            b.Hole(at);
        } else if (p.kind == "mover") {
            const Rest& r = b.rests[std::min(nextRest, b.rests.size() - 1)];
            // Movers and balconies draw from the same sequence of rests, so a mover after a
            // balcony goes to the next rest up.
            nextRest = nextRest + 1 < b.rests.size() ? nextRest + 1 : 1;
            // The mover's deck has a half width of 1.2, which leaves 0.2 between it and the rest.
            // Its other stop is 6 m further out and 1.5 m higher.
            const V3 near = r.centre + Right(r.yaw) * (outer * (r.half + 1.4));
            const V3 far = near + Right(r.yaw) * (outer * 6) + Up(1.5);
            b.segment = -100;
            b.Mover(near, far, r.yaw, 2.0);
        } else {
            throw std::runtime_error(asset + ": unknown extra \"" + p.kind + "\"");
        }
    }

    // Portals: forward off the top of a world's last land, behind the start of its first.
    b.segment = -200;
    if (around.lastOfWorld && !around.summit && !around.nextWorld.empty()) {
        // 4.0 is half the top deck plus half the portal deck, so the two join without a gap.
        const V3 deck = topCentre + Forward(exitYaw) * 4.0;
        b.Deck("PortalDeck", deck, 4, 4, exitYaw);
        b.objects.push_back(Gate("Portal", "PortalGateC",
                                 Json{{"destinationWorld", around.nextWorld}, {"portalType", "Next"}, {"teleportSound", "Sounds/portal"}, {"titleText", "./Title"}},
                                 deck, exitYaw, ""));
    }
    if (around.firstOfWorld && !around.previousWorld.empty()) {
        // Beside the start on the inner side, facing it, clear of the view behind the player.
        const double inner = -outer;
        // The start heads along yaw 0 from the origin, so Right(0) is plain +x. The side is the
        // one opposite to the hole.
        const V3 deck = Right(0) * (inner * 4.0);
        b.Deck("PortalDeck", deck, 4, 4, 0);
        b.objects.push_back(Gate("Portal", "PortalGateC",
                                 Json{{"destinationWorld", around.previousWorld}, {"portalType", "Previous"}, {"teleportSound", "Sounds/portal"}, {"titleText", "./Title"}},
                                 deck + Right(0) * (inner * 0.8), inner > 0 ? -90 : 90, ""));
    }
    if (around.summit) {
        // The goal stands 1.2 to the left, level with the checkpoint, so it does not share the
        // spot of the flag and the way to the gate behind stays open.
        b.objects.push_back(Goal(topCentre - Right(exitYaw) * 1.2 + Forward(exitYaw) * 0.6));
        const V3 deck = topCentre + Forward(exitYaw) * 4.0;
        b.Deck("GateDeck", deck, 4, 4, exitYaw);
        b.objects.push_back(Gate(around.againGate, "SelectWorldGateC", Json{{"destinationWorld", around.nextWorld}, {"teleportSound", "Sounds/portal"}}, deck, exitYaw,
                                 around.againTitle));
    }

    // Overlaps are reported on stderr and do not stop the run; the land is still written.
    for (const std::string& problem : b.Overlaps()) std::fprintf(stderr, "warning: %s: %s\n", asset.c_str(), problem.c_str());

    Built out;
    // Has to come after the last piece, since the volume is made from the boxes gathered so far.
    b.objects.push_back(Area(b.area));
    out.generated = b.objects;
    out.route = RouteJson(b.route);
    out.transporters = b.transporters;
    // The next land's start deck is 4 wide and centred on its own origin, so 4.0 from this top
    // deck's centre makes the two decks touch.
    out.exitPosition = topCentre + Forward(exitYaw) * 4.0;
    out.exitYaw = exitYaw;
    out.climb = topCentre.y;
    const double climb = topCentre.y;
    if (climb < 15 || climb > 40) std::fprintf(stderr, "warning: %s climbs %.1f m (a land climbs 15 to 40 m)\n", asset.c_str(), climb);
    return out;
}

// The world-selection area: a round plaza with a gate per world, stands to try a skin and a
// vehicle, and a short practice tower with the checkpoint.
Built BuildHub(const std::string& landRecord, const Json& recipe, const std::vector<std::pair<std::string, std::string>>& gates) {
    // Difficulty 0 gives no effect here, as the hub uses no climbing pieces; the builder serves
    // for its helpers, names and bounds.
    LandBuilder b("Hub", StyleOf("Hub"), 0, recipe.value("seed", 1));
    const double radius = 11;
    // The cylinder's half height of 0.5 and the offset of -0.5 put the walking surface at 0. It is
    // made without a box collider and gets a mesh collider next, because a box would give the
    // round plaza solid corners.
    Json& plaza = b.objects.emplace_back(LandBuilder::Shape("Plaza", "Cylinder", "Materials/Course/HubDeck", Up(-0.5), {2 * radius, 0.5, 2 * radius}, 0, false));
    plaza["components"].push_back(Json{{"type", "MeshCollider"}});
    b.Solid(Up(-0.5), {2 * radius, 1, 2 * radius}, 0);
    b.objects.push_back(LandBuilder::Shape("Rim", "Cylinder", "Materials/Course/HubTrim", Up(-1.2), {2 * radius - 1, 0.4, 2 * radius - 1}));
    // The start stands back toward the plaza's edge, so the whole row of gates fits the view ahead.
    const V3 start{0, 0.05, -7.5};
    b.objects.push_back(LandBuilder::Marker("StartPoint", start));
    b.objects.push_back(Json{{"name", "WorldMap"},
                             {"transform", LandBuilder::Transform(start)},
                             {"components", Json::array({Json{{"type", "SelectWorldMapC"}, {"startPoint", "../StartPoint"}}})}});
    // The gates stand on an arc in front of the start, facing it: far and narrow enough that the
    // outer ones and their names stay clear of the buttons down the sides of a phone's screen.
    const size_t n = gates.size();
    const double gateRadius = 10, halfArc = 22;
    for (size_t i = 0; i < n; ++i) {
        // Spreads the gates evenly from -22 to 22 degrees: three stand at -22, 0 and 22. A single
        // gate is set straight ahead, which also avoids dividing by n - 1 = 0.
        const double a = n == 1 ? 0 : -halfArc + 2 * halfArc * double(i) / double(n - 1);
        const V3 at = Forward(a) * gateRadius;
        b.objects.push_back(Gate(gates[i].first + "Gate", "SelectWorldGateC",
                                 Json{{"destinationWorld", "Datas/Worlds/" + gates[i].first}, {"teleportSound", "Sounds/portal"}}, at, a, gates[i].second));
    }
    // A ring of coins round the middle of the plaza, the first thing to pick up.
    for (int i = 0; i < 8; ++i) b.Coin(Forward(i * 45.0) * 3.0 + Up(0.8));
    b.SkinStand(V3{-6, 0, -3}, 90, "Datas/Skins/" + recipe.value("skin", std::string("Ninja")));
    b.VehicleStand(V3{6, 0, -3}, -90, "Datas/Vehicles/" + recipe.value("vehicle", std::string("HoverBike")));
    // A practice tower ahead and to the right of the start, its ledges facing the player, so the
    // first view shows what the climbing hint asks for. It stands clear of the straight way to the
    // middle gate and of the line from the follow camera to the player.
    const V3 tower{4.5, 0, -7.8};
    Rest base{tower + V3{0, 0, 8.5}, 0, 1.5};
    b.rests.push_back(base);
    // Top at 1.5 and then 3.0, so both climbs are 1.5 m. In depth the step runs from z 1.2 to 2.8
    // and the top block from 2.7 to 5.3; the small overlap leaves no slit.
    b.Block("TowerStep", tower + V3{0, 1.5, 9.8}, {3, 1.5, 1.6}, 0, b.style.beam);
    b.Block("TowerTop", tower + V3{0, 3.0, 11.8}, {3.5, 3.0, 2.6}, 0, b.style.deck);
    b.objects.push_back(Checkpoint(landRecord, tower + V3{0, 3.0, 12.0}, 0));
    b.objects.push_back(LandBuilder::Marker("EndPoint", V3{0, 0.05, -4}));
    b.Walk(tower + V3{0, 0, 8.4});
    b.Climb(tower + V3{0, 1.5, 9.8});
    b.Climb(tower + V3{0, 3.0, 11.8});
    Built out;
    b.objects.push_back(Area(b.area));
    out.generated = b.objects;
    out.route = RouteJson(b.route);
    out.climb = 3;
    return out;
}

// Keeps the hand-placed child of an existing template and the transporters it lists.
struct HandPart {
    // A land with no template yet gets an empty "Hand" child, so there is a place to put pieces by
    // hand after the first run.
    Json hand = Json{{"name", "Hand"}};
    std::vector<std::string> transporters;
};

HandPart ReadHand(const fs::path& path) {
    HandPart part;
    // On the first run there is nothing to keep, and the defaults apply.
    if (!fs::exists(path)) return part;
    // A template that cannot be parsed throws here, before Save gets to it, so hand-placed pieces
    // in a file with a typing error are not overwritten.
    const Json old = Load(path);
    for (const Json& child : old.value("children", Json::array()))
        if (child.value("name", "") == "Hand") part.hand = child;
    // Of the listed transporters, those under ./Hand/ are carried over. The generated ones are
    // added anew from the builder, so a lift taken out of the recipe does not stay in the list.
    for (const Json& c : old.value("components", Json::array()))
        if (c.value("type", "") == "LandC")
            for (const Json& t : c.value("transporters", Json::array()))
                if (t.is_string() && t.get<std::string>().rfind("./Hand/", 0) == 0) part.transporters.push_back(t.get<std::string>());
    return part;
}

Json Template(const std::string& asset, const std::string& record, const Built& built, const HandPart& hand, bool routeHints,
              bool hub) {
    // Generated names come first, then those from the hand part, which already hold their full
    // path.
    Json transporters = Json::array();
    for (const std::string& t : built.transporters) transporters.push_back("./Generated/" + t);
    for (const std::string& t : hand.transporters) transporters.push_back(t);
    // The paths depend on the names StartPoint, EndPoint and Area, which both BuildClimb and
    // BuildHub give. Renaming one there needs the same change here.
    Json land{{"type", "LandC"}, {"isFirstLand", hub}, {"data", record}, {"playerStartPosition", "./Generated/StartPoint"},
              {"endPosition", "./Generated/EndPoint"}, {"trigger", "./Generated/Area:PlayerEnterTriggerC"}};
    if (!transporters.empty()) land["transporters"] = transporters;
    Json components = Json::array({land});
    // Without route hints the component is left out altogether, so a run with the switch also
    // removes it from an existing template.
    if (routeHints) components.push_back(Json{{"type", "RouteHintC"}, {"HardLandingAllowed", false}, {"Waypoints", built.route}});
    Json children = Json::array({Json{{"name", "Generated"}, {"children", built.generated}}, hand.hand});
    return Json{{"name", asset}, {"components", components}, {"children", children}};
}

// A shallow merge: a key that exists is replaced as a whole and keeps its place in the order, a
// new one goes to the end. Nested objects are not combined.
void Merge(Json& into, const Json& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it) into[it.key()] = it.value();
}

int Run(const fs::path& recipePath, const fs::path& content, bool routeHints) {
    const Json course = Load(recipePath);
    const Json& worlds = course.at("worlds");
    Json catalogue{{"type", "ListWorldDataC"}, {"ID", "worlds"}, {"Name", "Worlds"}, {"Datas", Json::array()}};
    std::vector<std::pair<std::string, std::string>> gates;
    // Starts at 1 because the first world is taken to be the hub, which needs no gate to itself.
    // The gates are collected before the loop over the worlds, as the hub is built first and needs
    // them.
    for (size_t w = 1; w < worlds.size(); ++w) gates.emplace_back(worlds[w].at("asset").get<std::string>(), worlds[w].at("name").get<std::string>());

    const Json materials = course.value("materials", Json::object());
    for (auto it = materials.begin(); it != materials.end(); ++it) Save(content / ("Materials/Course/" + it.key() + ".json"), it.value());
    for (const Json& world : worlds) {
        const Json colors = world.value("colors", Json::object());
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            // A colour, or a colour with a detail picture tiled over it ("detail": "Wood").
            const Json& paint = it.value();
            // A plain value is the colour itself; an object must have "color" and may add a detail
            // picture with its own scale and strength.
            Json material{{"type", "MaterialAsset"}, {"shader", "Standard"}, {"color", paint.is_object() ? paint.at("color") : paint}};
            if (paint.is_object() && paint.contains("detail")) {
                material["textures"] = Json{{"_DetailTex", "Textures/Detail/" + paint.at("detail").get<std::string>()}};
                material["floats"] = Json{{"_DetailScale", paint.value("scale", 0.5)}, {"_DetailStrength", paint.value("strength", 0.35)}};
            }
            // The file name is style, then key, the same join as in StyleOf. Worlds that name one
            // style share their files, and the later world's colours then win.
            Save(content / ("Materials/Course/" + world.value("style", world.at("asset").get<std::string>()) + it.key() + ".json"), material);
        }
    }

    // Where the next climbing world starts. The hub neither uses nor moves it, so the first climb
    // begins at the origin's height.
    V3 worldOrigin{0, 0, 0};
    double total = 0;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const Json& world = worlds[w];
        const std::string worldAsset = world.at("asset");
        const bool hub = world.value("hub", false);
        const std::string style = world.value("style", worldAsset);
        Json record{{"type", "WorldDatasC"}, {"ID", world.at("id")}, {"Name", world.at("name")}, {"Description", world.value("description", "")}};
        Merge(record, world.value("record", Json::object()));
        // Cleared after the merge, so the list holds just the lands built in this run, in recipe
        // order.
        record["Datas"] = Json::array();
        const Json& lands = world.at("lands");
        V3 position = hub ? V3{0, 0, 0} : worldOrigin;
        double yaw = 0;
        for (size_t l = 0; l < lands.size(); ++l) {
            const Json& land = lands[l];
            const std::string asset = land.at("asset");
            const std::string recordPath = "Datas/Lands/" + asset;
            Neighbours around;
            around.firstOfWorld = l == 0;
            around.lastOfWorld = l + 1 == lands.size();
            // The world after the hub gets the hub as its previous one, so its first land has a
            // portal back to it.
            if (!hub && w >= 1) around.previousWorld = "Datas/Worlds/" + worlds[w - 1].at("asset").get<std::string>();
            if (w + 1 < worlds.size()) around.nextWorld = "Datas/Worlds/" + worlds[w + 1].at("asset").get<std::string>();
            else if (worlds.size() > 1 && around.lastOfWorld) {
                around.summit = true;
                // The last world has no successor, so the gate on its summit leads to the first
                // climbing world, at index 1.
                around.nextWorld = "Datas/Worlds/" + worlds[1].at("asset").get<std::string>();
                around.againGate = worlds[1].at("asset").get<std::string>() + "Gate";
                around.againTitle = worlds[1].at("name").get<std::string>();
            }
            const Built built = hub ? BuildHub(recordPath, land, gates) : BuildClimb(asset, recordPath, style, land, around);
            total += built.climb;

            Json landRecord{{"type", "LandDataC"}, {"ID", land.at("id")}, {"Name", land.at("name")}, {"DefaultUnlocked", hub || l == 0}};
            // Later merges win: the world's defaults first, then the land's own record. Unlocking
            // and scene placement are set after both, so the recipe cannot displace a land from
            // the stack.
            Merge(landRecord, world.value("landRecord", Json::object()));
            Merge(landRecord, land.value("record", Json::object()));
            if (l + 1 < lands.size()) landRecord["FeaturesToUnlock"] = Json::array({"Datas/Lands/" + lands[l + 1].at("asset").get<std::string>()});
            landRecord["ScenePosition"] = Arr(position);
            landRecord["SceneEulerAngles"] = Arr({0, Wrap(yaw), 0});
            Save(content / (recordPath + ".json"), landRecord);
            const fs::path templatePath = content / ("Lands/" + asset + ".json");
            // ReadHand runs as an argument, so the old template is read before Save replaces it.
            // Reading it any later would lose the hand-placed pieces.
            Save(templatePath, Template(asset, recordPath, built, ReadHand(templatePath), routeHints, hub));
            record["Datas"].push_back(recordPath);

            // The next land starts where this one leaves off.
            const V3 exit = built.exitPosition;
            // The exit is local to the land and has to be turned by the land's own yaw before it
            // is added. At yaw 90 an exit of (0, 20, 6) moves the position by 6 along x and 20 up.
            // So the position must be updated before the yaw on the next line.
            position = position + Forward(yaw) * exit.z + Right(yaw) * exit.x + Up(exit.y);
            yaw = Wrap(yaw + built.exitYaw);
            std::printf("%-10s %-8s climb %5.1f m, top at %6.1f m\n", worldAsset.c_str(), asset.c_str(), built.climb, position.y);
        }
        // A new world starts at the height the last one reached, moved sideways by "shift" and not
        // by the drift of its lands. The yaw starts again from 0.
        if (!hub) worldOrigin = V3{worldOrigin.x + world.value("shift", 0.0), position.y, worldOrigin.z};
        Save(content / ("Datas/Worlds/" + worldAsset + ".json"), record);
        catalogue["Datas"].push_back("Datas/Worlds/" + worldAsset);
    }
    Save(content / "Datas/_List/Worlds.json", catalogue);
    std::printf("course: %.0f m of climb\n", total);
    return 0;
}

} // namespace

// The switch may stand anywhere among the arguments; what remains must be the recipe and the
// content folder, in that order.
int main(int argc, char** argv) {
    bool routeHints = true;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-route-hints") routeHints = false;
        else args.push_back(a);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: skyclimb_landgen [--no-route-hints] <course recipe.json> <content folder>\n");
        // Wrong use returns 2 and a failed run 1, so a calling script can tell them apart.
        return 2;
    }
    // Errors from reading, parsing or an unknown piece end up here as one line on stderr. Files
    // saved before the error stay as written; a run after the recipe is corrected brings the rest
    // up to date.
    try {
        return Run(args[0], args[1], routeHints);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyclimb_landgen: %s\n", e.what());
        return 1;
    }
}
