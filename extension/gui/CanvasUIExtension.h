// Small helpers for UI elements.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {
class Camera;
class Graphic;
class SpriteRenderer;
class Image;
class RectTransform;
} // namespace engine

namespace KeloExtension {

class CanvasUIExtension {
public:
    // Sets the sprite, then sizes the image to it.
    static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    // Keeps red, green and blue.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    // Changes the pivot without moving the rect on screen; nothing for a missing rect.
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
    // A point of the camera's viewport (0..1 on each axis) as an anchored position relative to
    // the centre of the canvas rect.
    static engine::Vector2 ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition, const engine::Camera& camera,
                                                    const engine::RectTransform& canvasRect);
    static engine::Vector2 ConvertViewportToCanvasAnchorPos(engine::Vector2 viewport,
                                                            const engine::RectTransform& canvasRect);
};

} // namespace KeloExtension
