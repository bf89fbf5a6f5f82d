// A first-in first-out queue on one ring of slots: taking from the front and adding at the back
// reuse the same room, so a queue that keeps turning over allocates only when it grows past the
// most it has held (a std::deque frees and allocates a block every few dozen turns).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
public:
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    T& front() { return slots[head]; }
    const T& front() const { return slots[head]; }
    // The `i`th from the front.
    T& operator[](size_t i) { return slots[(head + i) % slots.size()]; }
    const T& operator[](size_t i) const { return slots[(head + i) % slots.size()]; }

    void push_back(T value) {
        if (count == slots.size()) Grow();
        slots[(head + count) % slots.size()] = std::move(value);
        ++count;
    }
    void pop_front() {
        slots[head] = T{}; // lets go of what it held now, not when the slot is reused
        head = (head + 1) % slots.size();
        --count;
    }
    void clear() {
        while (!empty()) pop_front();
        head = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(slots.empty() ? 8 : slots.size() * 2);
        for (size_t i = 0; i < count; ++i) grown[i] = std::move((*this)[i]);
        slots = std::move(grown);
        head = 0;
    }

    std::vector<T> slots;
    size_t head = 0, count = 0;
};

} // namespace engine
