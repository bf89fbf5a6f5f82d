// Where a UI element sits inside its parent rect: anchors (fractions of the parent), a pivot
// (fraction of itself), a size beyond the anchors and an offset of the pivot from the anchors.
// It lives beside the object's Transform, whose local scale scales the rect about its pivot and
// whose local rotation turns it (and everything below it) about its pivot. An object with a root
// Canvas covers the whole screen in canvas units.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIRect.h"

#include <string>

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("anchorMin", &RectTransform::anchorMin).Range(-engine::math::WorldExtent, engine::math::WorldExtent).field("anchorMax", &RectTransform::anchorMax).Range(-engine::math::WorldExtent, engine::math::WorldExtent).field("pivot", &RectTransform::pivot).Range(-engine::math::WorldExtent, engine::math::WorldExtent).field("sizeDelta", &RectTransform::sizeDelta).Range(-engine::math::WorldExtent, engine::math::WorldExtent).field("anchoredPosition", &RectTransform::anchoredPosition).Range(-engine::math::WorldExtent, engine::math::WorldExtent);
    }

    // A new active UI object with a RectTransform, under `parent` when given.
    static RectTransform* CreateObject(std::string name, Transform* parent = nullptr);
    static RectTransform* CreateObject(std::string name, RectTransform* parent);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};

    // Stretches to fill the parent (anchors 0..1, no extra size, no offset).
    void StretchToParent();
    // Sets the size of the rect along x (axis 0) or y (axis 1) in its own units.
    void SetSizeWithCurrentAnchors(int axis, float size);

    RectTransform* ParentRect() const;

    // Where a rect lies on the screen: its layout rect in pixels with every scale up to the canvas
    // applied, as it would be if nothing were rotated, the pixels per unit of its own space, and
    // the frame that turns the layout onto the screen.
    struct Placement {
        UIRect screen;
        Vector2 scale{1, 1};
        UIFrame frame;
    };
    Placement ScreenPlacement() const;
    // This rect's placement, into `out`, when its parent rect's is `parent` (null for a root
    // rect); a root with a canvas covers the screen at `canvasScale` pixels per unit.
    void PlaceUnder(const Placement* parent, const float* canvasScale, Placement& out) const {
        PlaceUnder(transform(), parent, canvasScale, out);
    }
    // The same for a caller that holds this rect's transform already.
    void PlaceUnder(const Transform& own, const Placement* parent, const float* canvasScale, Placement& out) const;

    // The layout rect on screen (the rect on screen when nothing above it is rotated).
    UIRect ScreenRect() const;
    // The axis-aligned box the rect covers on screen, rotations included.
    UIRect ScreenBounds() const;
    // Pixels per unit of this rect's own space along x and y.
    Vector2 ScreenScale() const;
    // Width and height in the rect's own units.
    Vector2 Size() const;
    // The rect in its own units, relative to the pivot (Unity's `rect`).
    UIRect LocalRect() const;
    Vector2 PivotScreenPosition() const;

    // A screen point in this rect's own space, relative to its pivot.
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint) const;
    // The anchored position that puts this rect's pivot on a point of its parent's local space.
    Vector2 AnchoredPositionForParentPoint(Vector2 parentLocalPoint) const;
    // Moves the pivot onto a screen point.
    void SetPivotScreenPosition(Vector2 screenPoint);

    // The root canvas this rect is drawn in, or null.
    Canvas* RootCanvas() const;

    // Touches must not find a graphic through a rect that is gone.
    void OnDestroy() override;
};
ENGINE_SERIALIZABLE(RectTransform);

// The RectTransform of an object, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace engine
