/*
 * Small helpers for images, alpha and canvas positions; those taking a pointer ignore null.
 */
#include "extension/gui/CanvasUIExtension.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KeloExtension {

void CanvasUIExtension::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

void CanvasUIExtension::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void CanvasUIExtension::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    engine::Color color = renderer->SpriteColor();
    color.a = alpha;
    renderer->SetSpriteColor(color);
}

// Moves the pivot while the rectangle stays where it is, given a scale of 1 and no rotation. For a
// 100x50 rectangle going from pivot (0.5, 0.5) to (0, 0), the position shifts by (-50, -25), which
// is where the new pivot corner already lies.
void CanvasUIExtension::SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
    if (!rectTransform) return;
    engine::Vector2 size = rectTransform->Size();
    // Needs the old pivot, so it has to run before the pivot is overwritten.
    rectTransform->anchoredPosition -= size * (rectTransform->pivot - pivot);
    rectTransform->pivot = pivot;
}

engine::Vector2 CanvasUIExtension::ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition,
                                                           const engine::Camera& camera,
                                                           const engine::RectTransform& canvasRect) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    return ConvertViewportToCanvasAnchorPos({viewport.x, viewport.y}, canvasRect);
}

// Turns a viewport point, (0, 0) to (1, 1) across the view, into an offset from the canvas centre.
// On a 720x1280 canvas (0.5, 0.5) gives (0, 0) and (1, 1) gives (360, 640), so the result suits an
// element anchored at the centre.
engine::Vector2 CanvasUIExtension::ConvertViewportToCanvasAnchorPos(engine::Vector2 viewport,
                                                                   const engine::RectTransform& canvasRect) {
    engine::Vector2 size = canvasRect.Size();
    return viewport * size - size * 0.5f;
}

} // namespace KeloExtension
