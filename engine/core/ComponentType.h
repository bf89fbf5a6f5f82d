// What the engine knows about each component type: its name, how to copy one, which per-frame
// callbacks it overrides (so that a component without `Update` costs nothing per frame) and its
// execution order. Filled in once per type, the first time the type is used.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>

namespace engine {

class Component;

struct ComponentType {
    std::string name;          // the class name, as templates spell it
    std::type_index type;
    int executionOrder = 0;    // lower runs first within each callback
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    bool hasLateUpdate = false;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
};

std::string ShortTypeName(const std::type_info& info);

// A component type sets its execution order with `static constexpr int ExecutionOrder = -100;`.
// A type overrides a callback when it (or a base below Component) declares its own.
template <class T>
const ComponentType& ComponentTypeOf();

} // namespace engine
