// What a component is to the UI's walks over the hierarchy (drawing, finding the graphic under a
// finger). Found once per component type: a dynamic cast for every component of every object on
// every walk would cost more than the rest of the walk.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>
#include <cstdint>

namespace engine {

struct ComponentType;

enum UIComponentKind : uint16_t {
    IsGraphic = 1,
    IsImage = 2,
    IsText = 4,
    IsGroup = 8,
    IsMask = 16,
    IsRect = 32,
    IsCanvas = 64,
    IsScaler = 128,
    IsRaycastFilter = 256,
};

namespace detail {
struct UIKindSlot {
    const ComponentType* type = nullptr;
    uint16_t kind = 0;
};
// The kinds of the types met lately, by the type's address: a walk over a screen of a few kinds
// of component nearly always finds its answer here.
inline std::array<UIKindSlot, 64> recentUIKinds{};
uint16_t FindUIKind(const Component& component, UIKindSlot& slot);
} // namespace detail

inline uint16_t UIKindOf(const Component& component) {
    const ComponentType* type = &component.Type();
    detail::UIKindSlot& slot = detail::recentUIKinds[(reinterpret_cast<uintptr_t>(type) / 8) % detail::recentUIKinds.size()];
    return slot.type == type ? slot.kind : detail::FindUIKind(component, slot);
}

// The object's first component of `kind` that is not being destroyed, as `GetComponent` finds it
// but without its dynamic casts, which fail on nearly every object of the walks up a UI tree that
// each frame makes. T is the class of that kind (Canvas for IsCanvas).
template <class T>
T* UIComponentOf(const GameObject& object, UIComponentKind kind) {
    for (const auto& c : object.Components())
        if ((UIKindOf(*c) & kind) && !c->IsDestroyQueued()) return static_cast<T*>(c.get());
    return nullptr;
}

} // namespace engine
