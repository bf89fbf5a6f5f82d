// The camera drag area: while a finger holds it, the finger's movement is published every frame
// as a pixel delta. The first movement after touching down is swallowed, so that touching the
// panel never jerks the camera.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>

class UITouchPanelC : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool isTouched = false;
    engine::Vector3 lastTouchPosition{0, 0, 0};
    static inline engine::Event<engine::Vector2> OnChangeInput;
    bool resetTouch = false;
    int32_t touchedFingerID = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnEndInput() { isTouched = false; }
    // Where the tracked finger is now; zero once it has gone.
    engine::Vector3 FingerPosition() const;
    engine::tween::Tween releaseCall;
};
ENGINE_SERIALIZABLE(UITouchPanelC);
