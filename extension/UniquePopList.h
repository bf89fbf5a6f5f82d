// A shuffle bag: each pass over `source` hands out every item once, in random order, before
// the next pass begins.
#pragma once

#include "extension/ListExtension.h"

#include <vector>

namespace KeloExtension {

template <class T>
class UniquePopList {
public:
    void SetSource(std::vector<T> items) {
        source = std::move(items);
        clone.clear();
    }
    // The item type's empty value when `source` is empty.
    T Pop() {
        if (clone.empty()) clone = ListExtension::Clone(source);
        return ListExtension::PopRandomElement(clone);
    }

    std::vector<T> source;
    std::vector<T> clone; // not yet drawn in this pass
};

} // namespace KeloExtension
