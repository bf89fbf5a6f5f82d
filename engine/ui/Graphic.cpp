/*
 * Works out a graphic's final colour, its clip and whether a touch lands on it, by combining its
 * own values with those of the masks and canvas groups above it. Enabling or disabling one marks
 * the raycast list as changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentKind.h"
#include "engine/ui/UIRaycastList.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform().RootCanvas(); }

void Graphic::Awake() { RectOf(gameObject()); }

void Graphic::OnEnable() { UIRaycastList::MarkChanged(); }

void Graphic::OnDisable() { UIRaycastList::MarkChanged(); }

Color Graphic::DrawColor() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    // Groups fade the alpha only; red, green and blue keep colour times tint.
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

std::optional<UIRect> Graphic::ClipRect() const {
    std::optional<UIRect> clip;
    // Starts at the parent, so a mask does not clip a graphic on its own object.
    for (Transform* t = transform().Parent(); t; t = t->Parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        UIRect r = RectOf(t->gameObject()).ScreenBounds();
        // An empty optional means unclipped, so the first mask sets the rect and later ones narrow
        // it.
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

bool Graphic::Covers(const RectTransform::Placement& placed, Vector2 screenPoint) const {
    Vector2 layout;
    // The point is taken back into the unrotated layout, where a plain rect test is enough.
    if (!placed.frame.Unapply(screenPoint, layout)) return false;
    const bool bleeds = (UIKindOf(*this) & IsImage) && placed.frame.identity;
    return (bleeds ? ImageBleed(placed.screen) : placed.screen).Contains(layout);
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
    if (!Covers(rectTransform().ScreenPlacement(), screenPoint)) return false;
    auto clip = ClipRect();
    return !clip || clip->Contains(screenPoint);
}

} // namespace engine
