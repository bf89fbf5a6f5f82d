/*
 * Drives routines: Start runs one to its first wait, and Tick later resumes the innermost awaited
 * frame of each stored root whose wait is over. Both go through Resume, which lists the routine in
 * `running` so that a stop requested from inside it is only flagged, and carried out once it
 * suspends. Routines started during a tick collect in `started` and join `entries` at its end,
 * which keeps the walk's indices valid. A stopped or finished entry holds a null root until
 * Compact drops it.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

bool RoutineScheduler::Resume(Routine::Handle leaf, Routine::Handle root, uint64_t id, const Component* owner) {
    // A routine that starts another while it runs has both records here, the inner one last; each
    // call pops its own, so back() after the resume is this call's record again.
    running.push_back({id, owner, false});
    leaf.resume(); // a finished leaf frees itself when its parent resumes: read only the root after
    bool stopped = running.back().stopRequested;
    running.pop_back();
    return stopped || root.promise().finished;
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    owner.startedRoutines = true;
    uint64_t id = nextId++;
    // Runs up to the first wait at once, like a plain call.
    if (Resume(root, root, id, &owner)) {
        root.destroy();
        return Coroutine(id);
    }
    // The Ref lets Tick notice that the owner is gone; the raw address is only compared, to match
    // a StopAll.
    Entry entry{id, Ref<Component>(&owner), &owner, root};
    (ticking ? started : entries).push_back(std::move(entry));
    return Coroutine(id);
}

bool RoutineScheduler::Ready(Routine::promise_type& leaf) {
    switch (leaf.wait) {
    case Routine::Wait::None:
    case Routine::Wait::NextFrame: return true;
    // The tolerance absorbs rounding in the clock: a wait until 2.0 is over at 1.9999999995.
    case Routine::Wait::ScaledUntil: return Time::ScaledTimeAsDouble() >= leaf.until - 1e-9;
    case Routine::Wait::RealtimeUntil: return Time::UnscaledTimeAsDouble() >= leaf.until - 1e-9;
    case Routine::Wait::Predicate: return !leaf.predicate || leaf.predicate();
    case Routine::Wait::Child: return false;
    }
    return true;
}

void RoutineScheduler::Tick() {
    ticking = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        Routine::Handle root = entries[i].root;
        if (!root) continue;
        if (!entries[i].owner) { // the owner was destroyed
            entries[i].root = {};
            root.destroy();
            continue;
        }
        Routine::Handle leaf = root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!Ready(leaf.promise())) continue;
        leaf.promise().predicate = nullptr;
        if (Resume(leaf, root, entries[i].id, entries[i].ownerAddress)) {
            entries[i].root = {};
            root.destroy();
        }
    }
    ticking = false;
    Compact();
    for (auto& e : started) entries.push_back(std::move(e));
    started.clear();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const Entry& e) { return !e.root; });
}

template <class Match>
void RoutineScheduler::StopMatching(Match match) {
    for (Running& r : running)
        if (match(r.id, r.owner)) r.stopRequested = true;
    for (auto* list : {&entries, &started}) {
        for (Entry& e : *list) {
            if (!e.root || !match(e.id, e.ownerAddress)) continue;
            bool isRunning = std::any_of(running.begin(), running.end(),
                                         [&](const Running& r) { return r.id == e.id; });
            if (isRunning) continue; // destroyed by Resume once it suspends
            // The entry is emptied before the frame is destroyed, so a destructor in the frame
            // that calls back into the scheduler no longer finds this routine.
            std::exchange(e.root, {}).destroy();
        }
    }
    // During a tick, erasing would shift entries under Tick's index, so Tick compacts after its
    // loop.
    if (!ticking) Compact();
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    uint64_t id = routine.Id();
    if (id == 0) return;
    StopMatching([id](uint64_t entryId, const Component*) { return entryId == id; });
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (!owner.startedRoutines) return;
    const Component* address = &owner;
    StopMatching([address](uint64_t, const Component* o) { return o == address; });
}

void RoutineScheduler::StopAll() {
    StopMatching([](uint64_t, const Component*) { return true; });
    // With a routine on the stack, its Tick still reads its entry after the resume, so the lists
    // are emptied only when nothing runs.
    if (running.empty()) {
        entries.clear();
        started.clear();
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    // Checked first, because a routine in its first run is in neither list yet, and one asked to
    // stop already counts as over.
    for (const Running& r : running)
        if (r.id == id) return !r.stopRequested;
    for (auto* list : {&entries, &started})
        for (auto& e : *list)
            if (e.id == id && e.root) return true;
    return false;
}

} // namespace engine
