/*
 * Turns a course recipe into content files: materials, a record and a template for each land, a
 * record for each world, and the catalogue that lists the worlds. Lands are laid end to end: each
 * build reports its exit in its own coordinates, and that exit advances a running position and
 * heading which place the next land. Worlds and lands are walked in recipe order, because portals,
 * unlocks and the next world's origin all follow from the place in the list. Records are written
 * afresh, while a template is read back first so that its hand-placed part survives.
 */
#include "tools/landgen/CourseWriter.h"

#include "tools/landgen/Climb.h"
#include "tools/landgen/Hub.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace landgen {

namespace {

namespace fs = std::filesystem;

// Keeps the hand-placed child of an existing template and the transporters it lists.
struct HandPart {
    // An empty child named "Hand" stands in when there is no template yet, so a written template
    // has a place for hand work from the start.
    Json hand = Json{{"name", "Hand"}};
    std::vector<std::string> transporters;
};

// Only transporters under "./Hand/" are kept. Those under "./Generated/" are dropped, because
// Template lists them again from the new build and they would otherwise pile up with each run.
HandPart ReadHand(const fs::path& path) {
    HandPart part;
    if (!fs::exists(path)) return part;
    const Json old = Load(path);
    for (const Json& child : old.value("children", Json::array()))
        if (child.value("name", "") == "Hand") part.hand = child;
    for (const Json& c : old.value("components", Json::array()))
        if (c.value("type", "") == "LandC")
            for (const Json& t : c.value("transporters", Json::array()))
                if (t.is_string() && t.get<std::string>().rfind("./Hand/", 0) == 0) part.transporters.push_back(t.get<std::string>());
    return part;
}

// The "Generated" child is replaced whole on each run, so edits made inside it are lost. The paths
// below need the build to contain children named StartPoint, EndPoint and Area.
Json Template(const std::string& asset, const std::string& record, const Built& built, const HandPart& hand, bool routeHints,
              bool hub) {
    Json transporters = Json::array();
    for (const std::string& t : built.transporters) transporters.push_back("./Generated/" + t);
    for (const std::string& t : hand.transporters) transporters.push_back(t);
    Json land{{"type", "LandC"}, {"isFirstLand", hub}, {"data", record}, {"playerStartPosition", "./Generated/StartPoint"},
              {"endPosition", "./Generated/EndPoint"}, {"trigger", "./Generated/Area:PlayerEnterTriggerC"}};
    if (!transporters.empty()) land["transporters"] = transporters;
    Json components = Json::array({land});
    if (routeHints) components.push_back(Json{{"type", "RouteHintC"}, {"HardLandingAllowed", false}, {"Waypoints", built.route}});
    Json children = Json::array({Json{{"name", "Generated"}, {"children", built.generated}}, hand.hand});
    return Json{{"name", asset}, {"components", components}, {"children", children}};
}

// Shallow: a key already present is overwritten, and a nested object is replaced, not combined.
// Whatever is merged or assigned last wins.
void Merge(Json& into, const Json& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it) into[it.key()] = it.value();
}

// The course's shared materials, and each world's colours as materials named after its style.
void WriteMaterials(const Json& course, const fs::path& content) {
    const Json materials = course.value("materials", Json::object());
    for (auto it = materials.begin(); it != materials.end(); ++it) Save(content / ("Materials/Course/" + it.key() + ".json"), it.value());
    for (const Json& world : course.at("worlds")) {
        const Json colors = world.value("colors", Json::object());
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            // A colour, or a colour with a detail picture tiled over it ("detail": "Wood").
            const Json& paint = it.value();
            Json material{{"type", "MaterialAsset"}, {"shader", "Standard"}, {"color", paint.is_object() ? paint.at("color") : paint}};
            // The default scale and strength apply only to a paint that names a detail picture; a
            // plain colour gets neither textures nor floats.
            if (paint.is_object() && paint.contains("detail")) {
                material["textures"] = Json{{"_DetailTex", "Textures/Detail/" + paint.at("detail").get<std::string>()}};
                material["floats"] = Json{{"_DetailScale", paint.value("scale", 0.5)}, {"_DetailStrength", paint.value("strength", 0.35)}};
            }
            // The file name joins style and colour key: style "Snow" with key "Trim" gives
            // SnowTrim.json. Worlds that share a style write to the same names, and the later
            // world wins.
            Save(content / ("Materials/Course/" + world.value("style", world.at("asset").get<std::string>()) + it.key() + ".json"), material);
        }
    }
}

// Where land `l` of world `w` stands in the course: which portals it needs, and on the last land
// of the last world, the summit's gate back to the first climbing world.
Neighbours NeighboursOf(const Json& worlds, size_t w, size_t l) {
    const Json& lands = worlds[w].at("lands");
    const bool hub = worlds[w].value("hub", false);
    Neighbours around;
    around.firstOfWorld = l == 0;
    around.lastOfWorld = l + 1 == lands.size();
    // The hub and the first world have nothing behind them; the test on `w` also guards the index
    // w - 1.
    if (!hub && w >= 1) around.previousWorld = "Datas/Worlds/" + worlds[w - 1].at("asset").get<std::string>();
    // Set for every land of the world, not just the last; BuildClimb looks at it only where the
    // world or the course ends.
    if (w + 1 < worlds.size()) around.nextWorld = "Datas/Worlds/" + worlds[w + 1].at("asset").get<std::string>();
    else if (worlds.size() > 1 && around.lastOfWorld) {
        // In a course of three worlds, the last land of worlds[2] is the summit and its gate leads
        // to worlds[1]. A course of one world gets no summit, as there is no worlds[1] to return
        // to.
        around.summit = true;
        around.nextWorld = "Datas/Worlds/" + worlds[1].at("asset").get<std::string>();
        around.againGate = worlds[1].at("asset").get<std::string>() + "Gate";
        around.againTitle = worlds[1].at("name").get<std::string>();
    }
    return around;
}

} // namespace

void WriteCourse(const fs::path& recipePath, const fs::path& content, bool routeHints) {
    const Json course = Load(recipePath);
    const Json& worlds = course.at("worlds");
    Json catalogue{{"type", "ListWorldDataC"}, {"ID", "worlds"}, {"Name", "Worlds"}, {"Datas", Json::array()}};
    std::vector<std::pair<std::string, std::string>> gates;
    // Starts at 1, so the first world gets no gate in the hub.
    for (size_t w = 1; w < worlds.size(); ++w) gates.emplace_back(worlds[w].at("asset").get<std::string>(), worlds[w].at("name").get<std::string>());
    WriteMaterials(course, content);

    V3 worldOrigin{0, 0, 0};
    double total = 0;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const Json& world = worlds[w];
        const std::string worldAsset = world.at("asset");
        const bool hub = world.value("hub", false);
        const std::string style = world.value("style", worldAsset);
        Json record{{"type", "WorldDatasC"}, {"ID", world.at("id")}, {"Name", world.at("name")}, {"Description", world.value("description", "")}};
        Merge(record, world.value("record", Json::object()));
        // Assigned after the merge, so a "Datas" in the recipe cannot replace the list of lands
        // built below.
        record["Datas"] = Json::array();
        const Json& lands = world.at("lands");
        // A hub stands at the origin and leaves `worldOrigin` alone, so the world after it starts
        // from the same point.
        V3 position = hub ? V3{0, 0, 0} : worldOrigin;
        double yaw = 0;
        for (size_t l = 0; l < lands.size(); ++l) {
            const Json& land = lands[l];
            const std::string asset = land.at("asset");
            const std::string recordPath = "Datas/Lands/" + asset;
            // A land's top is the next land's start: its checkpoint opens that land, the one the
            // player reaches there (a world's last land, whose top is its world's goal, its own).
            const std::string reached = l + 1 < lands.size() ? "Datas/Lands/" + lands[l + 1].at("asset").get<std::string>() : recordPath;
            const Built built = hub ? BuildHub(recordPath, land, gates) : BuildClimb(asset, reached, style, land, NeighboursOf(worlds, w, l));
            total += built.climb;

            Json landRecord{{"type", "LandDataC"}, {"ID", land.at("id")}, {"Name", land.at("name")}, {"DefaultUnlocked", hub || l == 0}};
            Merge(landRecord, world.value("landRecord", Json::object()));
            // The land's own record comes after the world's shared one and overrides it. The
            // placement assigned below overrides both.
            Merge(landRecord, land.value("record", Json::object()));
            if (l + 1 < lands.size()) landRecord["FeaturesToUnlock"] = Json::array({"Datas/Lands/" + lands[l + 1].at("asset").get<std::string>()});
            landRecord["ScenePosition"] = Arr(position);
            landRecord["SceneEulerAngles"] = Arr({0, Wrap(yaw), 0});
            Save(content / (recordPath + ".json"), landRecord);
            const fs::path templatePath = content / ("Lands/" + asset + ".json");
            // ReadHand runs while the arguments are evaluated, before Save replaces the file it
            // reads.
            Save(templatePath, Template(asset, recordPath, built, ReadHand(templatePath), routeHints, hub));
            record["Datas"].push_back(recordPath);

            // The next land starts where this one leaves off.
            const V3 exit = built.exitPosition;
            // Turns the exit from land coordinates into the course's: an exit of {3, 20, 10} moves
            // 10 along the land's heading, 3 to its right and 20 up. It needs the heading this
            // land was placed with, so `yaw` changes only afterwards.
            position = position + Forward(yaw) * exit.z + Right(yaw) * exit.x + Up(exit.y);
            // Exit headings are relative and add up: after two lands that each leave at 40
            // degrees, the third stands at 80.
            yaw = Wrap(yaw + built.exitYaw);
            std::printf("%-10s %-8s climb %5.1f m, top at %6.1f m\n", worldAsset.c_str(), asset.c_str(), built.climb, position.y);
        }
        // The next world begins at the height where this one ended, but its horizontal drift is
        // dropped: from origin {0, 0, 0}, with a shift of 100 and an end height of 60, it starts
        // at {100, 60, 0}.
        if (!hub) worldOrigin = V3{worldOrigin.x + world.value("shift", 0.0), position.y, worldOrigin.z};
        Save(content / ("Datas/Worlds/" + worldAsset + ".json"), record);
        catalogue["Datas"].push_back("Datas/Worlds/" + worldAsset);
    }
    // Written last, once every world it names has been saved.
    Save(content / "Datas/_List/Worlds.json", catalogue);
    std::printf("course: %.0f m of climb\n", total);
}

} // namespace landgen
