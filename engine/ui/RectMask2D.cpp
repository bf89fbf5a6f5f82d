/*
 * Gives a mask's object a rect and marks the raycast list changed when the mask turns on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycastList.h"

namespace engine {

void RectMask2D::Awake() { RectOf(gameObject()); }

void RectMask2D::OnEnable() { UIRaycastList::MarkChanged(); }

void RectMask2D::OnDisable() { UIRaycastList::MarkChanged(); }

} // namespace engine
