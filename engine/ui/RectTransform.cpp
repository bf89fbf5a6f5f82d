/*
 * Turns anchors, pivot, size and offset into pixels on the screen and back. Each query works out
 * the placement afresh by climbing to the topmost rect and then coming down through PlaceUnder one
 * level at a time, so nothing is cached and the cost grows with depth. Placement keeps an
 * unrotated layout rect apart from the frame that turns it, which lets the arithmetic stay
 * axis-aligned. The conversions from screen to local undo the frame first and the scale second;
 * those to the screen go the other way round.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIComponentKind.h"
#include "engine/ui/UIRaycastList.h"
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
    // The anchors already supply a share of the parent's size, so only the rest is stored. With a
    // parent 200 wide, anchors at 0.25 and 0.75 and a wanted size of 150, the anchors give 100 and
    // sizeDelta becomes 50; a wanted size of 80 gives -20.
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::ScreenPlacement() const {
    Placement out;
    if (RectTransform* parent = ParentRect()) {
        const Placement p = parent->ScreenPlacement();
        PlaceUnder(&p, nullptr, out);
    } else if (auto* canvas = UIComponentOf<Canvas>(gameObject(), IsCanvas)) {
        const float factor = canvas->ScaleFactor();
        PlaceUnder(nullptr, &factor, out);
    } else {
        PlaceUnder(nullptr, nullptr, out);
    }
    return out;
}

void RectTransform::PlaceUnder(const Transform& t, const Placement* parent, const float* canvasScale,
                               Placement& out) const {
    // Written member by member: this runs for every rect a touch looks at, and building the
    // result as a temporary costs more than the arithmetic.
    if (!parent) {
        if (canvasScale) {
            // A root canvas covers the screen's safe area.
            out.screen = SafeAreaRect();
            out.scale = {*canvasScale, *canvasScale};
            out.frame = {};
            return;
        }
        // Any other root rect sits on the screen at scale 1.
        const Placement onScreen{{{0, 0}, ScreenSizeVector()}, {1, 1}, {}};
        // Goes one call deeper at most, because the parent passed on is no longer null.
        PlaceUnder(t, &onScreen, nullptr, out);
        return;
    }
    const Vector3 ownScale3 = t.LocalScale();
    const Vector2 ownScale{ownScale3.x, ownScale3.y};
    const Vector2 anchorLo = parent->screen.min + anchorMin * parent->screen.size;
    const Vector2 anchorHi = parent->screen.min + anchorMax * parent->screen.size;
    const Vector2 size = (anchorHi - anchorLo) + sizeDelta * parent->scale;
    // Offsets are in the parent's units and need its scale, while the anchors are in pixels
    // already. Along one axis, with a parent from 0 to 200 at scale 2, both anchors and the pivot
    // at 0.5, sizeDelta 100 and an offset of 10, the size is 200 and the pivot lands on 120. An
    // own scale of 0.5 then shrinks the rect to 100 about that pivot, from 70 to 170.
    const Vector2 pivotPos = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition * parent->scale;
    const Vector2 scaled = size * ownScale;
    out.screen.min = pivotPos - pivot * scaled;
    out.screen.size = scaled;
    out.scale = parent->scale * ownScale;
    const Quaternion q = t.LocalRotation();
    // A quaternion whose x, y and z are all zero turns nothing, so the matrix work is skipped.
    if (q.x != 0 || q.y != 0 || q.z != 0) {
        const glm::mat3 turn = glm::mat3_cast(q);
        // glm indexes by column first, so these four values are the upper-left 2x2 part of the
        // rotation, and depth is dropped. The turn is about the pivot in the unrotated layout,
        // which is why pivotPos needs no turning beforehand.
        out.frame = parent->frame.Then(UIFrame::About(pivotPos, glm::mat2(turn[0][0], turn[0][1], turn[1][0], turn[1][1])));
    } else if (parent->frame.identity) {
        out.frame.identity = true;
    } else {
        out.frame = parent->frame;
    }
}

UIRect RectTransform::ScreenRect() const { return ScreenPlacement().screen; }

UIRect RectTransform::ScreenBounds() const {
    const Placement p = ScreenPlacement();
    return p.frame.Bounds(p.screen);
}

Vector2 RectTransform::ScreenScale() const { return ScreenPlacement().scale; }

Vector2 RectTransform::Size() const {
    Placement p = ScreenPlacement();
    // An axis scaled to zero reports size 0 instead of dividing by zero.
    return {p.scale.x != 0 ? p.screen.size.x / p.scale.x : 0, p.scale.y != 0 ? p.screen.size.y / p.scale.y : 0};
}

UIRect RectTransform::LocalRect() const {
    Vector2 size = Size();
    return {-pivot * size, size};
}

Vector2 RectTransform::PivotScreenPosition() const {
    const Placement p = ScreenPlacement();
    return p.frame.Apply(p.screen.min + pivot * p.screen.size);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    const Placement p = ScreenPlacement();
    const Vector2 pivotPos = p.screen.min + pivot * p.screen.size;
    Vector2 layout;
    // When the frame cannot be undone the result equals the pivot's own local point, so a caller
    // cannot tell the two apart.
    if (!p.frame.Unapply(screenPoint, layout)) return {0, 0};
    const Vector2 scale{p.scale.x != 0 ? p.scale.x : 1, p.scale.y != 0 ? p.scale.y : 1};
    return (layout - pivotPos) / scale;
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) const {
    const Placement p = ScreenPlacement();
    return p.frame.Apply(p.screen.min + pivot * p.screen.size + localPoint * p.scale);
}

Vector2 RectTransform::AnchoredPositionForParentPoint(Vector2 parentLocalPoint) const {
    RectTransform* parent = ParentRect();
    if (!parent) return parentLocalPoint;
    UIRect pr = parent->LocalRect();
    Vector2 anchorLo = pr.min + anchorMin * pr.size;
    Vector2 anchorHi = pr.min + anchorMax * pr.size;
    // Takes the pivot's resting place between the anchors away from the target. In a parent 200
    // wide with a centred pivot, the local range is -100 to 100; anchors at 0 rest at -100, so a
    // target of 30 needs an offset of 130.
    return parentLocalPoint - (anchorLo + (anchorHi - anchorLo) * pivot);
}

void RectTransform::SetPivotScreenPosition(Vector2 screenPoint) {
    RectTransform* parent = ParentRect();
    if (!parent) {
        // A root rect without a canvas has scale 1, so a distance in pixels can be added to the
        // offset directly.
        anchoredPosition += screenPoint - PivotScreenPosition();
        return;
    }
    anchoredPosition = AnchoredPositionForParentPoint(parent->ScreenToLocalPoint(screenPoint));
}

void RectTransform::OnDestroy() { UIRaycastList::MarkChanged(); }

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = UIComponentOf<Canvas>(t->gameObject(), IsCanvas)) found = c;
    return found;
}

} // namespace engine
