// Keeps a marker on the moving edge of a horizontally filled bar.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ImageFillFollow : public engine::Component {
public:
    engine::Ref<engine::Image> followImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> imageRect;

    void Awake() override;
    void Update() override;
};
