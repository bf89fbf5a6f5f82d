// Brings tuning values from the remote configuration service into the game.
#pragma once

#include "engine/core/Event.h"

namespace API::RemoteConfig {

class RemoteConfigManager {
public:
    // The fetched (or, offline, the cached and default) values have been applied.
    static inline engine::Event<> OnFetchComplete;
};

} // namespace API::RemoteConfig
