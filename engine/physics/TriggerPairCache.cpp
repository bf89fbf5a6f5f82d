/*
 * Keeps trigger pairs in one slot array, threaded by index into a linked list for each body,
 * starting at its firstPair. Add and Remove change both bodies' lists together, and freed slots
 * form a third list for reuse. Pairs hold plain pointers that removal writes through, so a body's
 * pairs must be dropped while both bodies still exist.
 */
#include "engine/physics/TriggerPairCache.h"

#include "engine/physics/CollisionWorld.h"

namespace engine::physics {

bool TriggerPairCache::Wants(const Body& a, const Body& b) const {
    // Bodies without an owner are not treated as sharing one.
    if (&a == &b || (a.owner && a.owner == b.owner)) return false;
    if (!(a.isTrigger && b.isMoving) && !(b.isTrigger && a.isMoving)) return false;
    return !filter || filter(a, b);
}

uint32_t TriggerPairCache::First(const Body& body) { return body.firstPair; }

uint32_t TriggerPairCache::Next(uint32_t slot, const Body& body) const { return slots[slot].next[Side(slot, body)]; }

uint32_t TriggerPairCache::Find(const Body& a, const Body& b) const {
    // The shorter list would do; a body's pairs are few either way.
    for (uint32_t slot = a.firstPair; slot != kNone; slot = Next(slot, a)) {
        // Matching both orders keeps two moving triggers from being stored twice.
        const Pair& p = slots[slot].pair;
        if ((p.trigger == &a && p.mover == &b) || (p.trigger == &b && p.mover == &a)) return slot;
    }
    return kNone;
}

uint32_t TriggerPairCache::Add(Body& a, Body& b) {
    if (!Wants(a, b)) return kNone;
    if (uint32_t found = Find(a, b); found != kNone) return found;
    // The trigger side is the one that does not move, or either when both are moving triggers.
    Body* trigger = &a;
    Body* mover = &b;
    if (!(a.isTrigger && b.isMoving)) std::swap(trigger, mover);
    uint32_t slot = freeSlots;
    if (slot != kNone) {
        freeSlots = slots[slot].nextFree;
        slots[slot] = Slot{};
    } else {
        slot = static_cast<uint32_t>(slots.size());
        // Growing the array may move it, so a Pair reference does not outlive an Add; slot numbers
        // do.
        slots.emplace_back();
    }
    slots[slot].pair.trigger = trigger;
    slots[slot].pair.mover = mover;
    Link(slot, *trigger, 0);
    Link(slot, *mover, 1);
    ++count;
    return slot;
}

void TriggerPairCache::Link(uint32_t slot, Body& body, int side) {
    Slot& s = slots[slot];
    s.prev[side] = kNone;
    s.next[side] = body.firstPair;
    if (body.firstPair != kNone) {
        Slot& head = slots[body.firstPair];
        // The old head may hold this body on its other side, so the side is looked up for each
        // slot.
        head.prev[Side(body.firstPair, body)] = slot;
    }
    body.firstPair = slot;
}

void TriggerPairCache::Unlink(uint32_t slot, Body& body, int side) {
    Slot& s = slots[slot];
    if (s.prev[side] != kNone) slots[s.prev[side]].next[Side(s.prev[side], body)] = s.next[side];
    else body.firstPair = s.next[side];
    if (s.next[side] != kNone) slots[s.next[side]].prev[Side(s.next[side], body)] = s.prev[side];
}

void TriggerPairCache::Remove(uint32_t slot) {
    Slot& s = slots[slot];
    // Makes a second Remove of the same slot harmless.
    if (!s.pair.trigger) return;
    // Both unlinks must come before the pair is cleared, as they need its body pointers.
    Unlink(slot, *s.pair.trigger, 0);
    Unlink(slot, *s.pair.mover, 1);
    s.pair = Pair{};
    s.nextFree = freeSlots;
    freeSlots = slot;
    --count;
}

void TriggerPairCache::RemoveAllOf(Body& body) {
    ForEachOf(body, [this](uint32_t slot) { Remove(slot); });
}

void TriggerPairCache::Clear() {
    for (Slot& s : slots) {
        if (!s.pair.trigger) continue;
        // Resetting firstPair on both bodies is enough, since the links themselves go with the
        // slots.
        s.pair.trigger->firstPair = kNone;
        s.pair.mover->firstPair = kNone;
    }
    slots.clear();
    freeSlots = kNone;
    count = 0;
}

} // namespace engine::physics
