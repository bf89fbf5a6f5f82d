// Keeps every started routine and resumes the ready ones once per frame, after `Update`.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    Coroutine Start(Component& owner, Routine routine);
    void Stop(const Coroutine& routine);
    void StopAll(const Component& owner);
    void StopAll();
    bool IsRunning(uint64_t id) const;
    // Resumes every routine whose wait is over; routines started during the tick wait for the next.
    void Tick();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        const Component* ownerAddress;
        Routine::Handle root;
    };
    struct Running {
        uint64_t id;
        const Component* owner;
        bool stopRequested;
    };
    static bool Ready(Routine::promise_type& leaf);
    // Resumes the innermost awaited routine of `root` and reports whether the root is over
    // (finished, or stopped while it ran: a running frame cannot be destroyed, so a stop from
    // inside it is carried out here).
    bool Resume(Routine::Handle leaf, Routine::Handle root, uint64_t id, const Component* owner);
    template <class Match>
    void StopMatching(Match match);
    void Compact();

    std::vector<Entry> entries;
    std::vector<Entry> started; // started while ticking
    std::vector<Running> running;
    uint64_t nextId = 1;
    bool ticking = false;
};

} // namespace engine
