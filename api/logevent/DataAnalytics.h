// Analytics events raised by the game ("own" with its "id", "dead_fall", "unlock_land"...); the
// analytics logger subscribes and sends them on, so the game need not know it.
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <utility>
#include <vector>

struct DataAnalytics {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Events with one parameter: event name, parameter name, parameter value.
    static inline engine::Event<const std::string&, const std::string&, const std::string&> OnLogEvent;
    // Events with no parameter or several: event name, then (name, value) pairs in order.
    static inline engine::Event<const std::string&, const Parameters&> OnLogEventWithParameters;

    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
        OnLogEvent.Invoke(name, parameter, value);
    }
    static void LogEvent(const std::string& name, const Parameters& parameters = {}) {
        OnLogEventWithParameters.Invoke(name, parameters);
    }
};
