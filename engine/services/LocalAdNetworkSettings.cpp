/*
 * Checks that the settings name at least one advert and that the template files for the advert
 * screen and the banner strip can be found.
 */
#include "engine/services/LocalAdNetworkSettings.h"

#include "engine/assets/LoadContext.h"
#include "engine/assets/Resources.h"

namespace engine {

void LocalAdNetworkSettings::Validate(LoadContext& context) const {
    if (adverts.empty()) context.ErrorAt("adverts", "no house adverts: the network would have nothing to show");
    for (const auto& [member, path] : {std::pair{"screen", &screen}, std::pair{"bannerStrip", &bannerStrip}}) {
        std::string error;
        // The lookup fails in two ways, a filled error or an empty result; testing the error first
        // gives one message per path.
        const std::string file = Resources::LocateFile(Resources::ContentFolder(), *path, {".json"}, error);
        if (!error.empty()) context.ErrorAt(member, error);
        else if (file.empty()) context.ErrorAt(member, "missing template '" + *path + "' (no file " + *path + ".json)");
    }
}

} // namespace engine
