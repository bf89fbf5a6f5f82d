// The UI's part in the frame: at the start of each frame, after the engine's input, it hands
// the queued pointer events, then this frame's touches and left mouse button, to the current
// event system. It also puts the UI's drawing pass on the renderer once there is one.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class UISystem : public FrameSystem {
public:
    // Registers itself with the application on first use.
    static UISystem& Instance();

    void QueuePointer(int pointerId, Vector2 screenPosition, PointerPhase phase);

    int Order() const override { return -900; }
    const char* ProfileName() const override { return "UI"; }
    void BeginFrame() override;
    void Reset() override;

private:
    UISystem() = default;

    struct QueuedPointer {
        int id;
        Vector2 position;
        PointerPhase phase;
    };
    void ReadEngineInput(std::vector<QueuedPointer>& events);

    std::vector<QueuedPointer> queued;
    std::vector<QueuedPointer> processing;
    Vector2 lastMouse{0, 0};
};

} // namespace engine
