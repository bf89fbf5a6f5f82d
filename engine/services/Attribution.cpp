/*
 * Writes ad revenue records to a file in the data folder, one JSON object per line. `Start` must
 * come first, as it creates the file object that `TrackAdRevenue` appends to.
 */
#include "engine/services/Attribution.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

#include <nlohmann/json.hpp>

namespace engine {

Attribution& Attribution::Get() {
    // The object is never deleted, so the pointer held by the reset hook stays valid until the
    // process ends.
    static Attribution* attribution = [] {
        auto* made = new Attribution();
        AddResetHook([made] { made->Reset(); });
        return made;
    }();
    return *attribution;
}

void Attribution::Reset() {
    started = false;
    token.clear();
    tracked = 0;
    file.reset();
}

void Attribution::Start(const std::string& appToken, bool productionEnvironment) {
    // An empty token changes nothing: a service already started keeps running with its old token.
    if (appToken.empty()) {
        Log::Info("Attribution: no app token is set; revenue is not tracked");
        return;
    }
    token = appToken;
    production = productionEnvironment;
    started = true;
    file = std::make_unique<JsonLinesFile>(AppPaths::DataDir() + "/" + FileName);
}

void Attribution::TrackAdRevenue(const AdRevenue& record) {
    if (!started) return;
    ++tracked;
    const nlohmann::ordered_json line = {{"source", record.source},     {"revenue", record.revenue},
                                         {"currency", record.currency}, {"network", record.network},
                                         {"ad_unit", record.adUnit},    {"placement", record.placement},
                                         {"environment", production ? "production" : "sandbox"}};
    // The `replace` handler turns invalid UTF-8 into a replacement character, where the default
    // one would throw.
    file->Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace engine
