// Typed multicast notifications. Handlers run in subscription order; raising an event with no
// handler does nothing. Subscribing or unsubscribing from inside a handler is safe: a handler
// added during a raise first runs at the next raise, one removed is not called again.
//
//   static inline engine::Event<int> OnChangeCoin;
//   auto token = OnChangeCoin.Subscribe([](int coin) { ... });
//   OnChangeCoin.Invoke(5);
//   OnChangeCoin.Unsubscribe(token);
//
// Every event is listed so that an engine reset can drop all subscribers.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class EventBase {
public:
    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; }
    virtual ~EventBase();
    virtual void Clear() = 0;
    // Drops the subscribers of every event in the program.
    static void ClearAll();

protected:
    static uint64_t NextTokenId();

private:
    EventBase* prev = nullptr;
    EventBase* next = nullptr;
};

template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copied object starts with no subscribers of its own.
    Event(const Event&) : EventBase() {}
    Event& operator=(const Event&) { return *this; }

    EventToken Subscribe(Handler handler) {
        EventToken token{NextTokenId()};
        // While raising, the list must not move under the handler being called.
        (depth > 0 ? pending : handlers).push_back({token.id, std::move(handler)});
        return token;
    }

    void Unsubscribe(EventToken& token) {
        for (auto* list : {&handlers, &pending})
            for (auto& h : *list)
                if (h.id == token.id) h.id = 0;
        token = {};
        if (depth == 0) Compact();
    }

    void Invoke(Args... args) {
        if (handlers.empty()) return;
        ++depth;
        size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            // Called in place: unsubscribing only marks the entry, so nothing is freed mid-call.
            if (handlers[i].id != 0) handlers[i].handler(args...);
        }
        if (--depth == 0) Compact();
    }

    bool HasHandlers() const { return HandlerCount() > 0; }
    size_t HandlerCount() const {
        size_t n = 0;
        for (auto* list : {&handlers, &pending})
            for (auto& h : *list) n += h.id != 0;
        return n;
    }

    void Clear() override {
        for (auto* list : {&handlers, &pending})
            for (auto& h : *list) h.id = 0;
        if (depth == 0) Compact();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers, [](const Entry& e) { return e.id == 0; });
        for (auto& e : pending)
            if (e.id != 0) handlers.push_back(std::move(e));
        pending.clear();
    }
    std::vector<Entry> handlers;
    std::vector<Entry> pending; // subscribed while raising; they join when the raise ends
    int depth = 0;
};

} // namespace engine
