/*
 * Owns the pool of tweens and steps them through time. Slots live in chunks, and the top-level
 * ones are indexed by two lists: one walked by `AfterRoutines` for scaled and real time, one by
 * `FixedStep`. Both go through `RunList` to `Advance`, which hands the time to `TweenPlayer`.
 * Ending a tween takes two stages: `Kill` marks it and makes its handles stale at once, and
 * `Compact`, before and after a walk, recycles the slot. A callback can therefore kill its own
 * tween without being destroyed while it runs.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace engine::tween {

using detail::NoSlot;
using detail::TweenData;
using detail::TweenPlayer;

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    Application::Instance().AddSystem(*this);
    for (auto& list : lists) list.reserve(256);
}

TweenManager::~TweenManager() {
    // Let go of the targets' life tokens; the objects may outlive this at the program's end.
    for (uint32_t i = 0; i < slotCount; ++i) At(i).SetTarget(nullptr);
}

uint32_t TweenManager::Allocate(detail::Kind kind) {
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = slotCount++;
        if (slot / ChunkSize >= chunks.size()) {
            // Existing chunks never move when the pool grows, so a `TweenData` reference held
            // across a callback that creates tweens stays valid.
            chunks.push_back(std::make_unique<TweenData[]>(ChunkSize));
            coldChunks.push_back(std::make_unique<detail::TweenCold[]>(ChunkSize));
            for (uint32_t i = 0; i < ChunkSize; ++i) chunks.back()[i].cold = &coldChunks.back()[i];
        }
    }
    TweenData& t = At(slot);
    // A fresh state; the cold half keeps the storage of the previous occupant's lists.
    uint32_t generation = t.generation;
    detail::TweenCold* cold = t.cold;
    // Overwrites `targetToken` without releasing it, which relies on `Recycle` having cleared it.
    // The generation is carried over so that handles to the previous occupant stay stale.
    t = TweenData{};
    t.generation = generation;
    t.cold = cold;
    cold->points.clear();
    cold->lengths.clear();
    cold->waypoints.clear();
    cold->items.clear();
    cold->callbacks.clear();
    cold->sequenceEnd = 0;
    cold->lastAppendStart = 0;

    t.inUse = true;
    t.kind = kind;
    t.bornFrame = Time::FrameCount();
    t.bornInFixedStep = Time::InFixedStep();
    // `fixedIndex` belongs to this frame only once `FixedStep` has run in it; before that the
    // index is 0.
    t.bornFixedIndex = fixedFrame == t.bornFrame ? fixedIndex : 0;
    lists[0].push_back(slot);
    return slot;
}

TweenData* TweenManager::Get(uint32_t slot, uint32_t generation) {
    if (slot >= slotCount) return nullptr;
    TweenData& t = At(slot);
    if (!t.inUse || t.killed || t.generation != generation) return nullptr;
    return &t;
}

void TweenManager::MoveToList(uint32_t slot, UpdateType from, UpdateType to) {
    int a = ListOf(from), b = ListOf(to);
    if (a == b) return;
    auto& list = lists[a];
    // The tween was created a moment ago: look from the back.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == slot) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            lists[b].push_back(slot);
            return;
        }
    }
}

void TweenManager::Detach(uint32_t slot) {
    for (auto& list : lists) {
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == slot) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
}

void TweenManager::Kill(TweenData& t) {
    if (!t.inUse || t.killed) return;
    t.killed = true;
    // Handles go stale here, before the slot is recycled. A wrap from 0xffffffff skips to 1,
    // because default handles carry 0.
    if (++t.generation == 0) t.generation = 1;
    listDirty[0] = listDirty[1] = true;
    for (const auto& item : t.cold->items)
        if (item.child != NoSlot) Kill(At(item.child));
}

void TweenManager::Recycle(uint32_t slot) {
    TweenData& t = At(slot);
    // A second call must stop here: pushing the slot onto `freeSlots` twice would give it to two
    // tweens.
    if (!t.inUse) return;
    for (const auto& item : t.cold->items)
        if (item.child != NoSlot) Recycle(item.child);
    // Let go of what the callbacks captured now rather than when the slot is reused.
    t.cold->getter = nullptr;
    t.setter = nullptr;
    t.cold->onStart = nullptr;
    t.onUpdate = nullptr;
    t.cold->onStepComplete = nullptr;
    t.cold->onComplete = nullptr;
    t.cold->onWaypoint = nullptr;
    t.cold->callbacks.clear();
    t.cold->items.clear();
    t.SetTarget(nullptr);
    t.transform = nullptr;
    t.cold->id.clear();
    t.inUse = false;
    t.killed = false;
    freeSlots.push_back(slot);
}

void TweenManager::Compact(std::vector<uint32_t>& list) {
    bool& dirty = listDirty[&list == &lists[0] ? 0 : 1];
    if (!dirty) return;
    // Cleared first, so that a kill set off while captured objects are destroyed in `Recycle`
    // marks the list again for the next pass.
    dirty = false;
    // Survivors slide down in order: with 7 killed, 3, 7, 9 becomes 3, 9 and `w` ends at 2.
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        uint32_t slot = list[i];
        TweenData& t = At(slot);
        if (t.killed || !t.inUse) Recycle(slot);
        else list[w++] = slot;
    }
    list.resize(w);
}

bool TweenManager::Advance(TweenData& t, float dt) {
    // Paused tweens stop here, so their delay does not run down either.
    if (!t.playing || t.complete) return true;
    if (t.TargetLost()) {
        Kill(t);
        return false;
    }
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return true;
        // The step's excess over the delay is played at once: with delay 0.5 and 0.45 already
        // waited, a step of 0.1 leaves 0.05.
        dt = t.delayElapsed - t.delay;
    }
    uint32_t generation = t.generation;
    if (!TweenPlayer::Goto(t, t.position + dt)) return false;
    if (t.generation == generation && t.complete) Kill(t);
    return true;
}

void TweenManager::RunList(std::vector<uint32_t>& list, bool fixed) {
    Compact(list);
    const uint64_t frame = Time::FrameCount();
    const float scaledDelta = Time::DeltaTime(); // the same all through the frame
    // Taken before the walk: tweens created by callbacks are appended past it and wait for the
    // next one. The walk uses indices because appending can reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The walk is bound by memory latency: ask for the tweens a few steps ahead early.
        if (i + 16 < count) {
            const char* ahead = reinterpret_cast<const char*>(&At(list[i + 16]));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        // Half as far ahead, since reading these two pointers needs the tween itself, asked for
        // eight steps earlier.
        if (i + 8 < count) {
            const TweenData& near = At(list[i + 8]);
            if (const char* tr = reinterpret_cast<const char*>(near.transform)) {
                for (int line = 0; line < 4; ++line) __builtin_prefetch(tr + 64 * line, 1);
            }
            if (near.targetToken) __builtin_prefetch(near.targetToken);
        }
        TweenData& t = At(list[i]);
        if (!t.inUse || t.killed || t.parent != NoSlot) continue;
        // A tween starts in the first update after the frame or fixed step it was created in.
        if (t.bornFrame == frame && (!fixed || !t.bornInFixedStep || t.bornFixedIndex == fixedIndex)) continue;
        float dt = fixed ? Time::FixedDeltaTime()
                   : t.update == UpdateType::Unscaled ? Time::UnscaledDeltaTime()
                                                      : scaledDelta;
        Advance(t, dt);
    }
    Compact(list);
}

void TweenManager::FixedStep() {
    uint64_t frame = Time::FrameCount();
    if (frame != fixedFrame) {
        fixedFrame = frame;
        fixedIndex = 0;
    }
    RunList(lists[1], true);
    // Advanced after the walk, so a tween born inside a fixed step under index 0 is skipped at 0
    // and can run in the frame's next step, at 1.
    ++fixedIndex;
}

void TweenManager::AfterRoutines() { RunList(lists[0], false); }

// Ends everything without completion callbacks. Killing first makes outstanding handles stale; the
// pool's chunks are kept for reuse.
void TweenManager::Reset() {
    for (uint32_t i = 0; i < slotCount; ++i)
        if (At(i).inUse) Kill(At(i));
    for (auto& list : lists) {
        Compact(list);
        list.clear();
    }
    // Children of sequences are not in the lists.
    for (uint32_t i = 0; i < slotCount; ++i)
        if (At(i).inUse) Recycle(i);
    fixedFrame = 0;
    fixedIndex = 0;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& list : lists)
        for (uint32_t slot : list)
            if (!chunks[slot / ChunkSize][slot % ChunkSize].killed) ++n;
    return n;
}

void TweenManager::Complete(TweenData& t) {
    if (!t.inUse || t.killed || t.parent != NoSlot) return;
    uint32_t generation = t.generation;
    // A tween that has not started has not read its start values, so that happens before the jump
    // to the end.
    if (!t.started && !TweenPlayer::Startup(t)) return;
    if (t.loops < 0) {
        // An endless loop completes at the end of the cycle it is in.
        int cycle = t.duration > 0 ? static_cast<int>(t.position / t.duration) : 0;
        // With duration 2 and position 5 the tween is in cycle 2, so `loops` becomes 3 and the end
        // lies at 6 seconds.
        t.loops = cycle + 1;
    }
    t.delayElapsed = t.delay;
    if (!TweenPlayer::Goto(t, TweenPlayer::Total(t))) return;
    if (t.generation == generation) Kill(t);
}

int TweenManager::KillMatching(const Object* target, std::string_view id, bool complete) {
    int n = 0;
    for (auto& list : lists) {
        const size_t count = list.size();
        // Completion callbacks can change the list: `count` keeps tweens appended meanwhile out of
        // the search, and the size check guards against a list that shrank.
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            TweenData& t = At(list[i]);
            if (!t.inUse || t.killed) continue;
            // With neither a target nor a tag, every tween matches.
            bool match = target ? t.Target() == target : id.empty() || t.cold->id == id;
            if (!match) continue;
            ++n;
            if (complete) Complete(t);
            // Does nothing after a successful `Complete`, but still ends a tween whose completion
            // returned early.
            Kill(t);
        }
    }
    return n;
}

int TweenManager::CompleteMatching(std::string_view id) {
    int n = 0;
    for (auto& list : lists) {
        const size_t count = list.size();
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            TweenData& t = At(list[i]);
            if (!t.inUse || t.killed || t.cold->id != id) continue;
            ++n;
            Complete(t);
        }
    }
    return n;
}

bool TweenManager::IsTweening(const Object* target, std::string_view id) const {
    for (const auto& list : lists)
        for (uint32_t slot : list) {
            const TweenData& t = chunks[slot / ChunkSize][slot % ChunkSize];
            if (!t.inUse || t.killed) continue;
            // A target takes precedence and the tag is then ignored. Paused and delayed tweens
            // count too.
            if (target ? t.Target() == target : t.cold->id == id) return true;
        }
    return false;
}

} // namespace engine::tween
