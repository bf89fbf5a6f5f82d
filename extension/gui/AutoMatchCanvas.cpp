#include "extension/gui/AutoMatchCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/platform/Screen.h"

namespace KeloExtension::GUI {

void AutoMatchCanvas::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler || defaultHeight <= 0) return;
    float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The default shape is 720 / 1280 = 0.5625. A 1536x2048 screen gives 0.75 and matches height
    // (1); a 1080x1920 screen gives exactly 0.5625 and matches width (0).
    scaler->matchWidthOrHeight = ratio > defaultWidth / defaultHeight ? 1.0f : 0.0f;
}

} // namespace KeloExtension::GUI
