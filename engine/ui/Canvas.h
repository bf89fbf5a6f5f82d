// The root of a UI tree drawn over the 3D scene. Root canvases draw in ascending sort order
// (equal orders in the order they were enabled), so the highest order is on top and gets
// touches first. A canvas nested in another is drawn with its parent.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

inline auto EnumNames(RenderMode) {
    using E = RenderMode;
    return std::array<std::pair<const char*, E>, 3>{{{"ScreenSpaceOverlay", E::ScreenSpaceOverlay}, {"ScreenSpaceCamera", E::ScreenSpaceCamera}, {"WorldSpace", E::WorldSpace}}};
}

class Canvas : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("renderMode", &Canvas::renderMode).field("sortingOrder", &Canvas::sortingOrder).Range(-32768, 32767).field("worldCamera", &Canvas::worldCamera);
    }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The camera a camera-space canvas is drawn with; screens get none and draw as an overlay.
    Ref<Component> worldCamera;

    // Pixels per canvas unit, from the CanvasScaler on the same object (1 without one).
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // Settles the order of root canvases with equal sort orders: earlier enabled draws first.
    uint64_t EnableSequence() const { return enableSequence; }

    // Enabled root canvases of active objects, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The same into `out`, which keeps its storage from call to call.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
    // The enabled graphics of active objects under this canvas, in drawing order (parents before
    // children, earlier siblings first): later ones cover earlier ones.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSequence = 0;
};
ENGINE_SERIALIZABLE(Canvas);

} // namespace engine
