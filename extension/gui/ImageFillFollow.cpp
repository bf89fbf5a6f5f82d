/*
 * Places the marker from the bar's width and fill at each update.
 */
#include "extension/gui/ImageFillFollow.h"

#include "engine/core/GameObject.h"

void ImageFillFollow::Awake() {
    if (!rect) rect = &engine::RectOf(gameObject());
    if (!imageRect && followImage) imageRect = &followImage->rectTransform();
}

void ImageFillFollow::Update() {
    if (!rect || !followImage || !imageRect) return;
    // Measured from the image's centre.
    float width = imageRect->Size().x;
    // At width 200 and fill 0.25 this gives 50 - 100 = -50.
    rect->anchoredPosition = {width * followImage->FillAmount() - width * 0.5f, 0};
}
