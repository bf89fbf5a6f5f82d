#include "engine/ui/UISystem.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSize.h"

namespace engine {

UISystem& UISystem::Instance() {
    static UISystem* system = [] {
        auto* s = new UISystem();
        Application::Instance().AddSystem(*s);
        return s;
    }();
    return *system;
}

void UISystem::QueuePointer(int pointerId, Vector2 screenPosition, PointerPhase phase) {
    queued.push_back({pointerId, screenPosition, phase});
}

void UISystem::BeginFrame() {
    std::vector<QueuedPointer> events;
    events.swap(queued);
    EventSystem* system = EventSystem::current();
    if (!system) return;
    for (const QueuedPointer& e : events) {
        system = EventSystem::current();
        if (!system) return;
        system->ProcessPointer(e.id, e.position, e.phase);
    }
}

void UISystem::Reset() {
    queued.clear();
    ScreenSize::Reset();
}

} // namespace engine
