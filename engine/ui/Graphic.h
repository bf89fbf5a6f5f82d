// The base of everything the UI draws (images, texts). A graphic with `raycastTarget` catches
// touches on its rect, unless a canvas group above it lets them through or a mask clips it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"

#include <optional>

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // The colour a selectable's transition multiplies in (pressed, disabled...).
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    // Colour times tint times every canvas group's alpha above.
    Color DrawColor() const;

    // The clip of every mask above this graphic, in screen pixels; none when unmasked.
    std::optional<UIRect> ClipRect() const;
    // Whether a touch at this screen point lands on this graphic: inside its rect as rotated on
    // screen, and inside the masks above it.
    bool IsRaycastHit(Vector2 screenPoint) const;
    // Whether this graphic placed so covers a screen point, rotations included; an image that
    // fills its canvas reaches past the safe area (ImageBleed).
    bool Covers(const RectTransform::Placement& placed, Vector2 screenPoint) const;

    void Awake() override;
    // Enabling and disabling a graphic changes what touches can find.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color tint = Color::White();
};

} // namespace engine
