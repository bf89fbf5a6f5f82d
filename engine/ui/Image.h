// A sprite or a plain colour filling a rect. A filled image shows only `fillAmount` (0..1) of
// itself: horizontally, vertically, or as a sweep around its centre or a corner. A sliced image
// keeps its sprite's corners (`sliceBorder`) at their size and stretches only the edges and the
// middle, so one rounded panel picture serves panels of every size.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteField.h"

#include <array>
#include <utility>
#include <memory>

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

inline auto EnumNames(ImageType) {
    using E = ImageType;
    return std::array<std::pair<const char*, E>, 3>{{{"Simple", E::Simple}, {"Sliced", E::Sliced}, {"Filled", E::Filled}}};
}
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

inline auto EnumNames(FillMethod) {
    using E = FillMethod;
    return std::array<std::pair<const char*, E>, 5>{{{"Horizontal", E::Horizontal}, {"Vertical", E::Vertical}, {"Radial90", E::Radial90}, {"Radial180", E::Radial180}, {"Radial360", E::Radial360}}};
}
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge 0 bottom, 1 left, 2 top, 3 right.
// Radial360: the start 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class Image : public Graphic {
public:
    static void Describe(engine::FieldList& f) {
        f.field("sprite", &Image::sprite).field("color", &Image::color).field("raycastTarget", &Image::raycastTarget).field("imageType", &Image::type).field("fillMethod", &Image::fillMethod).field("fillOrigin", &Image::fillOrigin).field("fillClockwise", &Image::fillClockwise).field("preserveAspect", &Image::preserveAspect).field("fillAmount", &Image::fillAmount).Range(0, 1).field("sliceBorder", &Image::sliceBorder).Range(0, 100000).field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier).Range(0.01, 100);
    }

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: the corners' size in sprite pixels (left, bottom, right, top).
    Vector4 sliceBorder{0, 0, 0, 0};
    // Sprite pixels per canvas unit: 2 for pictures painted at twice the reference size.
    float pixelsPerUnitMultiplier = 1;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Resizes the rect to the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();

    // The shape drawn, as a triangle fan-free list of triangles in screen pixels with their
    // texture coordinates: three vertices per triangle.
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    void BuildTriangles(std::vector<Vertex>& out) const;
    // The same for a caller that knows where the rect lies on screen already.
    void BuildTriangles(const RectTransform::Placement& placed, std::vector<Vertex>& out) const;

private:
    // The shape over the rect's layout, before its rotation; `scale` is screen pixels per unit.
    void BuildLayoutTriangles(const UIRect& r, Vector2 scale, std::vector<Vertex>& out) const;
    void BuildSlicedTriangles(const UIRect& r, Vector2 scale, std::vector<Vertex>& out) const;

    float fillAmount = 1;
};
ENGINE_SERIALIZABLE(Image);

} // namespace engine
