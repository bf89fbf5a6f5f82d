// A flat picture in the world: a textured, tinted quad of `Size` metres centred on its object,
// in the object's local x-y plane, or turned toward the camera when `Billboard` is set.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Texture>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Texture> value) { sprite = std::move(value); }
    Color SpriteColor() const { return color; }
    void SetSpriteColor(const Color& value) { color = value; }
    Vector2 Size() const { return size; }
    void SetSize(const Vector2& value) { size = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    bool Billboard() const { return billboard; }
    void SetBillboard(bool value) { billboard = value; }
    // Among sprites, higher orders draw on top at equal distance.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    static const std::vector<SpriteRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

    // The picture itself is set by code (an icon chosen at run time).
    static void Describe(FieldList& f) {
        f.property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize).Range(0, 1000)
            .property("color", &SpriteRenderer::SpriteColor, &SpriteRenderer::SetSpriteColor)
            .property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
            .property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY)
            .property("billboard", &SpriteRenderer::Billboard, &SpriteRenderer::SetBillboard)
            .property("sortingOrder", &SpriteRenderer::SortingOrder, &SpriteRenderer::SetSortingOrder);
    }

private:
    std::shared_ptr<Texture> sprite;
    Color color = Color::White();
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;
    int sortingOrder = 0;
    size_t registrySlot = 0;
};

ENGINE_SERIALIZABLE(SpriteRenderer);

} // namespace engine
