#include "engine/platform/PlatformEvents.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    PlatformEvents::Listener listener;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> all;
    return all;
}
int nextId = 0;
} // namespace

int PlatformEvents::AddListener(Listener listener) {
    Listeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void PlatformEvents::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const Entry& e) { return e.id == id; });
}

void PlatformEvents::Dispatch(const SDL_Event& event) {
    // A copy, so a listener may add or remove listeners while it runs.
    const std::vector<Entry> snapshot = Listeners();
    for (const Entry& e : snapshot)
        if (e.listener) e.listener(event);
}

} // namespace engine
