#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Screen.h"

namespace engine {

RectTransform* RectTransform::CreateObject(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateObject(std::string name, RectTransform* parent) {
    return CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : ScreenSizeVector();
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Place() const {
    const Vector3 ownScale3 = transform().LocalScale();
    const Vector2 ownScale{ownScale3.x, ownScale3.y};
    RectTransform* parent = ParentRect();
    if (!parent) {
        // A root: a canvas covers the screen; any other root rect sits on the screen at scale 1.
        float factor = 1.0f;
        if (auto* canvas = gameObject().GetComponent<Canvas>()) {
            factor = canvas->ScaleFactor();
            return {{{0, 0}, ScreenSizeVector()}, {factor, factor}};
        }
        Placement screen{{{0, 0}, ScreenSizeVector()}, {1, 1}};
        Vector2 anchorLo = screen.screen.min + anchorMin * screen.screen.size;
        Vector2 anchorHi = screen.screen.min + anchorMax * screen.screen.size;
        Vector2 size = (anchorHi - anchorLo) + sizeDelta;
        Vector2 pivotPos = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
        Vector2 scaled = size * ownScale;
        return {{pivotPos - pivot * scaled, scaled}, ownScale};
    }
    Placement p = parent->Place();
    Vector2 anchorLo = p.screen.min + anchorMin * p.screen.size;
    Vector2 anchorHi = p.screen.min + anchorMax * p.screen.size;
    Vector2 size = (anchorHi - anchorLo) + sizeDelta * p.scale;
    Vector2 pivotPos = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition * p.scale;
    Vector2 scaled = size * ownScale;
    return {{pivotPos - pivot * scaled, scaled}, p.scale * ownScale};
}

UIRect RectTransform::ScreenRect() const { return Place().screen; }

Vector2 RectTransform::ScreenScale() const { return Place().scale; }

Vector2 RectTransform::Size() const {
    Placement p = Place();
    return {p.scale.x != 0 ? p.screen.size.x / p.scale.x : 0, p.scale.y != 0 ? p.screen.size.y / p.scale.y : 0};
}

UIRect RectTransform::LocalRect() const {
    Vector2 size = Size();
    return {-pivot * size, size};
}

Vector2 RectTransform::PivotScreenPosition() const {
    UIRect r = ScreenRect();
    return r.min + pivot * r.size;
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    Placement p = Place();
    Vector2 pivotPos = p.screen.min + pivot * p.screen.size;
    Vector2 scale{p.scale.x != 0 ? p.scale.x : 1, p.scale.y != 0 ? p.scale.y : 1};
    return (screenPoint - pivotPos) / scale;
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) const {
    Placement p = Place();
    return p.screen.min + pivot * p.screen.size + localPoint * p.scale;
}

Vector2 RectTransform::AnchoredPositionForParentPoint(Vector2 parentLocalPoint) const {
    RectTransform* parent = ParentRect();
    if (!parent) return parentLocalPoint;
    UIRect pr = parent->LocalRect();
    Vector2 anchorLo = pr.min + anchorMin * pr.size;
    Vector2 anchorHi = pr.min + anchorMax * pr.size;
    return parentLocalPoint - (anchorLo + (anchorHi - anchorLo) * pivot);
}

void RectTransform::SetPivotScreenPosition(Vector2 screenPoint) {
    RectTransform* parent = ParentRect();
    if (!parent) {
        anchoredPosition += screenPoint - PivotScreenPosition();
        return;
    }
    anchoredPosition = AnchoredPositionForParentPoint(parent->ScreenToLocalPoint(screenPoint));
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

} // namespace engine
