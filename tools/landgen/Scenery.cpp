#include "tools/landgen/Scenery.h"

#include "tools/landgen/Objects.h"

namespace landgen {

Json Scenery(const std::string& world) {
    Json far = Model("Far", "Models/Scenery#" + world, "Materials/Scenery");
    far["components"][1]["receiveShadows"] = false;
    Json clouds = Model("Clouds", "Models/Scenery#Clouds", "Materials/Clouds");
    clouds["components"][1]["receiveShadows"] = false;
    // One turn in a quarter of an hour: slow enough to read as drifting.
    clouds["components"].push_back(Json{{"type", "SpinningAnim"}, {"spinY", true}, {"timeDo", 900}});
    return Json{{"name", "Scenery"}, {"children", Json::array({far, clouds})}};
}

} // namespace landgen
