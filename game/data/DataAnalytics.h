// Analytics events raised by the data layer ("own" with its "id"); the analytics logger
// subscribes and sends them on, so the records need not know it.
#pragma once

#include "engine/core/Event.h"

#include <string>

struct DataAnalytics {
    // Event name, parameter name, parameter value.
    static inline engine::Event<const std::string&, const std::string&, const std::string&> OnLogEvent;

    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
        OnLogEvent.Invoke(name, parameter, value);
    }
};
