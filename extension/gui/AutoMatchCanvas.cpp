#include "extension/gui/AutoMatchCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIRect.h"

namespace KeloExtension::GUI {

void AutoMatchCanvas::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler || defaultHeight <= 0) return;
    // The canvas lays out in the screen's safe area, so that is the shape it matches.
    const engine::Vector2 area = engine::SafeAreaRect().size;
    const float ratio = area.x / area.y;
    scaler->matchWidthOrHeight = ratio > defaultWidth / defaultHeight ? 1.0f : 0.0f;
}

} // namespace KeloExtension::GUI
