// Event names as the analytics service takes them.
#pragma once

#include <string>
#include <string_view>

namespace API::LogEvent {

class AnaliticsEventExtension {
public:
    // Every run of characters other than 0-9, a-z and A-Z becomes one "_", then all is lower
    // case: "Reach Land-2" -> "reach_land_2".
    static std::string ToAnalyticsEvent(std::string_view eventName);
};

} // namespace API::LogEvent
