/*
 * Keeps lists of callbacks by name, matches them on removal by an id given at construction, and
 * runs a copy of the list when the name is called.
 */
#include "game/player/Observer.h"

#include <algorithm>

namespace {
// Starts at 1 because default-made callbacks have id 0.
uint64_t gNextCallbackId = 1;
}

EventCallback::EventCallback(std::function<void()> f) : id(gNextCallbackId++), fn(std::move(f)) {}

void Observer::RegisterEvent(const std::string& eventName, const EventCallback& callback) {
    events[eventName].push_back(callback);
}

void Observer::UnregisterEvent(const std::string& eventName, const EventCallback& callback) {
    auto it = events.find(eventName);
    if (it == events.end()) return;
    auto& list = it->second;
    auto last = std::find(list.rbegin(), list.rend(), callback);
    // A reverse iterator's base() is one past its element, so it is advanced first to erase the
    // right one.
    if (last != list.rend()) list.erase(std::next(last).base());
}

void Observer::PatchEvent(const std::string& eventName) {
    auto it = events.find(eventName);
    if (it == events.end()) return;
    // A callback may change the registrations: the calls are those registered now.
    auto calls = calling.Take();
    calls->assign(it->second.begin(), it->second.end());
    for (const EventCallback& cb : *calls) cb();
}

void Observer::ClearEvents() { events.clear(); }
