// The pairs of the collision world that can send trigger messages: a trigger and a moving body
// (or two triggers, one of them moving) of different owners whose broadphase bounds overlap, and
// that someone listens to. The
// broadphase adds a pair when the bounds of a body it moves or adds come to overlap another's;
// whoever reads the pairs drops those whose bounds have parted. Static bodies never pair, so a
// world of thousands of blocks holds only the few pairs around its movers, and a body's own pairs
// are found without looking at anyone else's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::physics {

struct Body;

class TriggerPairCache {
public:
    static constexpr uint32_t kNone = ~0u;

    struct Pair {
        Body* trigger = nullptr; // null in a free slot
        Body* mover = nullptr;
        // For the reader: the last step that found the two overlapping (0: not overlapping), and
        // the last step in which the mover swept through the trigger.
        uint64_t touched = 0;
        uint64_t passed = 0;
    };

    // Whether two bodies may send each other trigger messages at all (someone listens), as the
    // owner of the bodies decides; asked when a pair would be made.
    using Filter = bool (*)(const Body& a, const Body& b);
    void SetFilter(Filter f) { filter = f; }
    // Whether two bodies make a pair: one is a trigger and one moves, they have different owners,
    // and the filter lets them.
    bool Wants(const Body& a, const Body& b) const;

    // Adds the pair when it is wanted and not there yet. Its slot, or kNone when unwanted.
    uint32_t Add(Body& a, Body& b);
    uint32_t Find(const Body& a, const Body& b) const;
    void Remove(uint32_t slot);
    void RemoveAllOf(Body& body);
    void Clear();

    // Slots 0..Slots()-1, free ones holding a null trigger.
    uint32_t Slots() const { return static_cast<uint32_t>(slots.size()); }
    Pair& operator[](uint32_t slot) { return slots[slot].pair; }
    const Pair& operator[](uint32_t slot) const { return slots[slot].pair; }
    size_t Count() const { return count; }

    // The slots of `body`'s pairs; `visit(slot)` may remove the pair it is given.
    template <class Visit>
    void ForEachOf(const Body& body, Visit&& visit) {
        for (uint32_t slot = First(body); slot != kNone;) {
            const uint32_t next = Next(slot, body);
            visit(slot);
            slot = next;
        }
    }

private:
    // Each pair is on two lists, its trigger's (side 0) and its mover's (side 1).
    struct Slot {
        Pair pair;
        uint32_t next[2] = {kNone, kNone};
        uint32_t prev[2] = {kNone, kNone};
        uint32_t nextFree = kNone;
    };

    static uint32_t First(const Body& body);
    uint32_t Next(uint32_t slot, const Body& body) const;
    int Side(uint32_t slot, const Body& body) const { return slots[slot].pair.trigger == &body ? 0 : 1; }
    void Link(uint32_t slot, Body& body, int side);
    void Unlink(uint32_t slot, Body& body, int side);

    Filter filter = nullptr;
    std::vector<Slot> slots;
    uint32_t freeSlots = kNone;
    size_t count = 0;
};

} // namespace engine::physics
