/*
 * Links every living event into one intrusive list, newest first, so ClearAll can reach them all,
 * and numbers the subscription tokens.
 */
#include "engine/core/Event.h"

namespace engine {
namespace {
EventBase*& Head() {
    static EventBase* head = nullptr;
    return head;
}
// Starts at 1 because id 0 marks an empty token or a removed entry.
uint64_t gNextToken = 1;
} // namespace

EventBase::EventBase() {
    next = Head();
    if (next) next->prev = this;
    Head() = this;
}

EventBase::EventBase(const EventBase&) : EventBase() {}

EventBase::~EventBase() {
    if (prev) prev->next = next;
    else Head() = next;
    if (next) next->prev = prev;
}

void EventBase::ClearAll() {
    for (EventBase* e = Head(); e; e = e->next) e->Clear();
}

uint64_t EventBase::NextTokenId() { return gNextToken++; }

} // namespace engine
