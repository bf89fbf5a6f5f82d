// Queue helpers.
#pragma once

#include <queue>

namespace KeloExtension::QueueExtension {

// Moves every item of `addQueue`, in order, to the back of `queue`; `addQueue` ends empty.
template <class T>
void AddRange(std::queue<T>& queue, std::queue<T>& addQueue) {
    while (!addQueue.empty()) {
        queue.push(std::move(addQueue.front()));
        addQueue.pop();
    }
}

} // namespace KeloExtension::QueueExtension
