#include "extension/gui/TutorialHoleController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRaycastList.h"

engine::RectTransform& TutorialHoleController::rectTransform() {
    if (!rect) rect = &engine::RectOf(gameObject());
    return *rect;
}

bool TutorialHoleController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
    if (!Enabled() || !gameObject().ActiveInHierarchy()) return true;
    const bool inside = rectTransform().ScreenRect().Contains(sp);
    IsInTutorialZone = inside;
    return !inside;
}

// The UI gathers its touch filters when something changes, so switching one on or off says so.
void TutorialHoleController::OnEnable() { engine::UIRaycastList::MarkChanged(); }

void TutorialHoleController::OnDisable() { engine::UIRaycastList::MarkChanged(); }
