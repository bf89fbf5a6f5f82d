// What the engine knows about each component type: its name, how to copy one, which per-frame
// and trigger callbacks it overrides (so that a component without `Update` costs nothing per
// frame, and one without trigger callbacks is never told of a trigger), the one tag its trigger
// callbacks care about and its execution order. Filled in once per type, the first time the type
// is used.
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
    bool hasTriggerEnter = false;
    bool hasTriggerStay = false;
    bool hasTriggerExit = false;
    // The tag an object must have for its colliders to reach this type's trigger callbacks; none:
    // every collider does.
    const char* triggerTag = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
};

std::string ShortTypeName(const std::type_info& info);

// A component type sets its execution order with `static constexpr int ExecutionOrder = -100;`,
// and, when its trigger callbacks only ever act on colliders of one tag, says which with
// `static constexpr const char* TriggerTag = "Player";`: they then hear of those alone, and
// triggers nothing listens to cost nothing. A type overrides a callback when it (or a base below
// Component) declares its own.
template <class T>
const ComponentType& ComponentTypeOf();

} // namespace engine
