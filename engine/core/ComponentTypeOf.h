// The per-type entry of the component registry, built at first use of a type.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <memory>
#include <type_traits>

namespace engine {
namespace detail {

// Detected at compile time, so a type without the constant needs no declaration. One inherited
// from a base class counts too.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) return T::ExecutionOrder;
    else return 0;
}

template <class T>
constexpr const char* TriggerTagOf() {
    if constexpr (requires { T::TriggerTag; }) return T::TriggerTag;
    else return nullptr;
}

// A type that is abstract or has no default constructor still compiles and gets an entry, but its
// create function returns null.
template <class T>
std::unique_ptr<Component> CreateComponent() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) return std::make_unique<T>();
    else return nullptr;
}

// The original must really be a T, as the cast is unchecked. A type that cannot be copied gives a
// fresh default object without the original's values, or null.
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
        return std::make_unique<T>(static_cast<const T&>(original));
    else return CreateComponent<T>();
}

} // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // One static per T, built on the first call, so the returned reference stays the same for
    // later callers.
    static const ComponentType type = [] {
        ComponentType t{ShortTypeName(typeid(T)), std::type_index(typeid(T))};
        t.executionOrder = detail::ExecutionOrderOf<T>();
        // A member pointer's type names the class that declares the function, so an inherited
        // Update still reads as Component's. VirtualCamera overrides none of these six, so its
        // flags are all false. An overloaded or non-public override would not compile here.
        t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        t.hasTriggerEnter = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
        t.hasTriggerStay = !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
        t.hasTriggerExit = !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
        t.triggerTag = detail::TriggerTagOf<T>();
        t.create = &detail::CreateComponent<T>;
        t.clone = &detail::CloneComponent<T>;
        return t;
    }();
    return type;
}

} // namespace engine
