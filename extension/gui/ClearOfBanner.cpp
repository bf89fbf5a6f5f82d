#include "extension/gui/ClearOfBanner.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KeloExtension::GUI {

engine::Vector2 ClearOfBanner::BannerSpace(float canvasScale) {
    const engine::UIRect banner = engine::AdMediation::Current().BannerArea();
    if (banner.size.y <= 0 || canvasScale <= 0) return {0, 0};
    const float height = banner.size.y / canvasScale;
    const bool below = banner.Center().y < static_cast<float>(engine::Screen::Height()) * 0.5f;
    return below ? engine::Vector2{height, 0} : engine::Vector2{0, height};
}

void ClearOfBanner::OnEnable() { Apply(); }

void ClearOfBanner::LateUpdate() { Apply(); }

void ClearOfBanner::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return;
    const engine::Vector2 space = BannerSpace(canvas->ScaleFactor());
    if (space == applied) return;
    // The change of each edge, bottom and top, when the parent loses `space` below and above:
    // an anchor at fraction a of the parent's height moves by below * (1 - a) - above * a.
    auto shift = [&](const engine::Vector2& s, float anchor) { return s.x * (1 - anchor) - s.y * anchor; };
    const float bottom = shift(space, rect->anchorMin.y) - shift(applied, rect->anchorMin.y);
    const float top = shift(space, rect->anchorMax.y) - shift(applied, rect->anchorMax.y);
    rect->sizeDelta.y += top - bottom;
    rect->anchoredPosition.y += bottom * (1 - rect->pivot.y) + top * rect->pivot.y;
    applied = space;
}

} // namespace KeloExtension::GUI
