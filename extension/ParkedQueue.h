// A first-in first-out queue kept in one vector: taking from the front only moves an index, and
// the vector's room is reused, so a pool that hands out and parks the same copies over and over
// allocates nothing once it has held its largest number.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace KeloExtension {

template <class T>
class ParkedQueue {
public:
    bool empty() const { return head == items.size(); }
    size_t size() const { return items.size() - head; }
    T& front() { return items[head]; }
    void pop_front() {
        items[head] = T{};
        if (++head == items.size()) {
            items.clear();
            head = 0;
        }
    }
    void push_back(T value) {
        // Slide the waiting items down before the vector would grow, rather than grow it.
        if (items.size() == items.capacity() && head > 0) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        items.push_back(std::move(value));
    }

private:
    std::vector<T> items;
    size_t head = 0;
};

} // namespace KeloExtension
