// What the content check asks of the course beyond loading cleanly: every land record has the
// template the land manager places for it, and every route hint has a way to follow. The game
// meets either fault only when the player gets there.
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/autopilot/RouteHintC.h"
#include "game/data/LandDataC.h"

namespace {

[[maybe_unused]] const bool landTemplates = engine::AddDataRule(
    [](const std::string& file, const engine::DataAsset& asset, std::vector<engine::ContentError>& errors) {
        const auto* land = dynamic_cast<const LandDataC*>(&asset);
        if (!land) return;
        const std::string path = "Lands/" + land->name();
        std::string error;
        if (engine::Resources::LocateFile(engine::Resources::ContentFolder(), path, {".json"}, error).empty())
            errors.push_back({file, "", "land '" + land->ID + "' has no template " + path + ".json" +
                                            (error.empty() ? "" : " (" + error + ")")});
    });

[[maybe_unused]] const bool routeHints = engine::AddContentRule(
    [](const std::string& file, const engine::GameObject& root, std::vector<engine::ContentError>& errors) {
        for (const RouteHintC* hint : root.GetComponentsInChildren<RouteHintC>(true))
            if (hint->Waypoints.empty())
                errors.push_back({file, hint->gameObject().Name(), "a route hint without waypoints"});
    });

} // namespace
