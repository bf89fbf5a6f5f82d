// The enabled components of one kind, in the order they were enabled, for a system that visits
// them all (the renderer). Leaving is constant time: a leaver leaves a hole, and the holes are
// closed in one pass at the next read, so unloading a land of N pieces costs N, not N squared.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
public:
    // `slot` belongs to the item and must live while it is listed; the registry keeps it current.
    void Add(T* item, size_t& slot) {
        slot = items.size();
        items.push_back(item);
        slots.push_back(&slot);
    }
    void Remove(size_t slot) {
        items[slot] = nullptr;
        slots[slot] = nullptr;
        holes = true;
    }
    const std::vector<T*>& Items() {
        if (holes) Close();
        return items;
    }

private:
    void Close() {
        size_t kept = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            items[kept] = items[i];
            slots[kept] = slots[i];
            *slots[kept] = kept;
            ++kept;
        }
        items.resize(kept);
        slots.resize(kept);
        holes = false;
    }

    std::vector<T*> items;
    std::vector<size_t*> slots;
    bool holes = false;
};

} // namespace engine
