// A string-keyed relay of no-argument callbacks, used by animation clips to call back into the
// game ("climb" when the pull-up should start).
#pragma once

#include "engine/core/NestedScratch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A callback with an identity, so that the same callback can be registered and removed again.
class EventCallback {
public:
    EventCallback() = default;
    explicit EventCallback(std::function<void()> fn);
    void operator()() const {
        if (fn) fn();
    }
    bool operator==(const EventCallback& other) const { return id == other.id; }
    explicit operator bool() const { return static_cast<bool>(fn); }

private:
    uint64_t id = 0;
    std::function<void()> fn;
};

class Observer {
public:
    Observer() = default;
    // Registrations belong to the live object; a copy starts with none.
    Observer(const Observer&) {}
    Observer& operator=(const Observer&) { return *this; }

    // Adds `callback` to the name's combination (both run, earlier ones first).
    void RegisterEvent(const std::string& eventName, const EventCallback& callback);
    // Removes the last registration of `callback` under the name; the name stays known.
    void UnregisterEvent(const std::string& eventName, const EventCallback& callback);
    // Runs the name's combination; an unknown name or an empty combination does nothing.
    void PatchEvent(const std::string& eventName);
    void ClearEvents();
    bool HasEvent(const std::string& eventName) const { return events.count(eventName) != 0; }

private:
    std::map<std::string, std::vector<EventCallback>> events;
    engine::NestedScratch<EventCallback> calling;
};
