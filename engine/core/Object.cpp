/*
 * Gives objects their ids and keeps the count on life tokens. The object itself is one holder, so
 * a token survives until both the object and its last reference have let go.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

namespace detail {
std::vector<RefBase*>* refsBeingCloned = nullptr;

void Retain(LifeToken* token) {
    if (token) ++token->refs;
}

void Release(LifeToken* token) {
    if (token && --token->refs == 0) delete token;
}
} // namespace detail

Object::Object() : instanceId(gNextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (!token) return;
    // From here the remaining references read as empty instead of pointing at freed memory.
    token->target = nullptr;
    detail::Release(token);
}

void RefBase::Remap(const CloneMap& map) {
    Object* target = GetObject();
    if (!target) return;
    auto it = map.find(target);
    if (it != map.end()) Reset(it->second);
}

void RefBase::Reset(const Object* object) {
    LifeToken* next = object ? object->Token() : nullptr;
    if (next == token) return;
    detail::Retain(next);
    detail::Release(token);
    token = next;
}

} // namespace engine
