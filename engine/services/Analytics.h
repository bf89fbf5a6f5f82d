// The analytics service as the game sees it: collection on or off, user properties, the session
// time-out and events by name with parameters (text or number). The installed back end is the
// data folder's event file (and its uploads) unless a test installs another.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
public:
    static constexpr const char* EventLogin = "login";
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    virtual ~Analytics();

    static Analytics& Current();
    // The engine reset goes back to the default back end.
    static void Install(std::unique_ptr<Analytics> service);

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace engine
