/*
 * Switches lists of objects on or off, at once or after a wait.
 */
#include "extension/GameObjectExtension.h"

namespace KeloExtension::GameObjectExtension {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

// The list is taken by value so that it lives on in the suspended routine.
engine::Routine ShowAfter(std::vector<engine::Ref<engine::GameObject>> objects, float delay) {
    co_await engine::WaitForSeconds(delay);
    SetActive(objects, true);
}

} // namespace KeloExtension::GameObjectExtension
