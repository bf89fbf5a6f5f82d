// Sits beside a model's animator and relays the clips' "PatchEvent" events by name.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "game/player/Observer.h"

// A clip event and a direct call to PatchEvent take the same path, so listeners cannot tell them
// apart.
class AnimationEventTrigger : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Holds the callbacks by event name. A name must match the clip's string parameter exactly, as
    // "climb" does for the climbing clip.
    Observer trigger;

    void RegisterEvent(const std::string& eventName, const EventCallback& cb) { trigger.RegisterEvent(eventName, cb); }
    void UnregisterEvent(const std::string& eventName, const EventCallback& cb) { trigger.UnregisterEvent(eventName, cb); }
    void PatchEvent(const std::string& eventName) { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};
ENGINE_SERIALIZABLE(AnimationEventTrigger);
