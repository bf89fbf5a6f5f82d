// The UI's answer to "which graphic is under this finger". The graphics of every root canvas are
// kept in drawing order, with their rects, canvas groups and masks, between changes: the list is
// rebuilt only when a UI component is enabled or disabled, a rect is destroyed or the hierarchy
// changes. Raycast filters (components that pass some touches on) are asked last, from the
// graphic's object up. A query reads live values only (raycastTarget, canvas group flags, sort orders, rect
// layouts), placing each rect it needs once, from its parent's placement, with no look-ups on
// the way.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class ICanvasRaycastFilter;
class Transform;

class UIRaycastList {
public:
    static UIRaycastList& Instance();
    // Something that decides which graphics can be touched, or in what order, has changed.
    static void MarkChanged();

    // The top-most graphic that takes touches at a screen point, or null.
    Graphic* RaycastTop(Vector2 screenPoint);
    // Forgets everything (a fresh engine).
    void Reset();

private:
    UIRaycastList() = default;

    // One object of a canvas's tree, or of the objects above a root canvas.
    struct Node {
        RectTransform* rect = nullptr;
        const Transform* transform = nullptr;
        int32_t parent = -1;
        // The nearest node above (not this one) with an enabled mask, and the nearest at or above
        // with enabled canvas groups; -1 for none.
        int32_t maskAbove = -1;
        int32_t groupsAt = -1;
        uint32_t groupsBegin = 0, groupsEnd = 0;
        // The nearest node at or above with enabled raycast filters, and this node's filters.
        int32_t filtersAt = -1;
        uint32_t filtersBegin = 0, filtersEnd = 0;
        bool mask = false;
        // A root rect with a canvas covers the screen, scaled by its enabled scaler, if any.
        bool canvasRoot = false;
        CanvasScaler* scaler = nullptr;
        uint32_t placedAt = 0;
        RectTransform::Placement placement;
    };
    struct Entry {
        Graphic* graphic;
        int32_t node;
    };
    struct Root {
        Canvas* canvas;
        uint32_t entriesBegin, entriesEnd;
    };

    void Rebuild();
    int32_t AddNode(Transform& t, int32_t parent);
    void AddTree(Transform& t, int32_t parent);
    const RectTransform::Placement& Place(int32_t node) {
        const Node& n = nodes[static_cast<size_t>(node)];
        return n.placedAt == query ? n.placement : PlaceNow(node);
    }
    const RectTransform::Placement& PlaceNow(int32_t node);
    bool InsideMasks(int32_t node, Vector2 screenPoint);
    bool GroupsAllowRaycasts(int32_t node) const;
    bool FiltersAllow(int32_t node, Vector2 screenPoint) const;

    bool changed = true;
    uint64_t builtHierarchy = 0;
    uint32_t query = 0;
    // The size of the safe area that root canvases scale to, taken at each query.
    Vector2 safeArea{0, 0};
    std::vector<Node> nodes;
    std::vector<Entry> entries;
    std::vector<CanvasGroup*> groups;
    std::vector<ICanvasRaycastFilter*> filters;
    std::vector<Root> roots;
    std::vector<const Root*> order;
    std::vector<Canvas*> canvasScratch;
    std::vector<Transform*> pathScratch;
};

} // namespace engine
