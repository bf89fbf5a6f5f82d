// The subscriptions a component holds on events that outlive it: each is undone by `Clear` (or
// when the holder goes), so no handler runs on a destroyed subscriber.
//
//   subscriptions.Add(AdManager::OnInterShowed, [this] { ++shown; });
//   void OnDestroy() override { subscriptions.Clear(); }
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    // A copy (a cloned component) starts with no subscriptions of its own.
    EventSubscriptions(const EventSubscriptions&) {}
    EventSubscriptions& operator=(const EventSubscriptions&) { return *this; }
    ~EventSubscriptions() { Clear(); }

    template <class... Args, class F>
    void Add(Event<Args...>& event, F handler) {
        auto token = std::make_shared<EventToken>(event.Subscribe(std::move(handler)));
        undo.push_back([&event, token] { event.Unsubscribe(*token); });
    }
    void Clear() {
        for (auto& u : undo) u();
        undo.clear();
    }

private:
    std::vector<std::function<void()>> undo;
};

} // namespace engine
