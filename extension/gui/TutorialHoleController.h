// The hole of the click tutorial's overlay: touches inside this rectangle pass through to the
// button underneath, touches anywhere else are caught by the overlay.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

class TutorialHoleController : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    // Whether the last touch asked about fell inside the hole.
    static inline bool IsInTutorialZone = false;

    engine::RectTransform& rectTransform();
    bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::FieldList&) {}

private:
    engine::Ref<engine::RectTransform> rect;
};
ENGINE_SERIALIZABLE(TutorialHoleController);
