// Recycles a whole list of pooled objects at once.
#pragma once

#include "extension/RecylableObject.h"

#include <type_traits>
#include <vector>

namespace KeloExtension {

struct PoolExtension {
    // Recycles every element in order, then empties the list (also when some were parked already).
    template <class T>
        requires std::is_base_of_v<RecylableObject, T>
    static void Recyle(std::vector<T*>& objects) {
        for (T* object : objects)
            if (object) object->Recyle();
        objects.clear();
    }
};

} // namespace KeloExtension
