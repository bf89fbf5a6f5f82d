// Keeps a marker on the moving edge of a horizontally filled bar.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Reads an image's fill amount at each update and sets the marker's horizontal position from it.
// Rects left empty are filled in on waking, from the object itself and from the image; without an
// image nothing moves.
class ImageFillFollow : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("followImage", &ImageFillFollow::followImage)
            .field("rect", &ImageFillFollow::rect)
            .field("imageRect", &ImageFillFollow::imageRect);
    }

    engine::Ref<engine::Image> followImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> imageRect;

    void Awake() override;
    void Update() override;
};
ENGINE_SERIALIZABLE(ImageFillFollow);
