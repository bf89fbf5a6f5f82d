/*
 * Finds the topmost graphic under a screen point. The hierarchy under the root canvases is
 * flattened into nodes that refer to their parents by index, plus a list of graphics from back to
 * front, and is rebuilt at the next query after a change. A query sorts the canvases front to
 * back, walks each one's graphics backwards and returns the first that passes the tests for shape,
 * masks, groups and filters. Rects are placed on demand and stamped with the query number.
 */
#include "engine/ui/UIRaycastList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UIComponentKind.h"

#include <algorithm>

namespace engine {

UIRaycastList& UIRaycastList::Instance() {
    static UIRaycastList list;
    return list;
}

// Just raises a flag: however many changes come between two queries, they cost one rebuild.
void UIRaycastList::MarkChanged() { Instance().changed = true; }

void UIRaycastList::Reset() {
    nodes.clear();
    entries.clear();
    groups.clear();
    filters.clear();
    roots.clear();
    order.clear();
    changed = true;
}

// The parent must already be in `nodes` (-1 for none), since its links are copied here. A node's
// groups and filters are pushed together, so a begin and end index describe them.
int32_t UIRaycastList::AddNode(Transform& t, int32_t parent) {
    Node n;
    n.parent = parent;
    n.transform = &t;
    n.groupsBegin = static_cast<uint32_t>(groups.size());
    n.filtersBegin = static_cast<uint32_t>(filters.size());
    bool hasCanvas = false;
    for (const auto& c : t.gameObject().Components()) {
        const uint16_t kind = UIKindOf(*c);
        if (!kind || c->IsDestroyQueued()) continue;
        // Read before the enabled check below: a disabled rect still places its children, and a
        // disabled canvas still counts for `canvasRoot`.
        if ((kind & IsRect) && !n.rect) n.rect = static_cast<RectTransform*>(c.get());
        if (kind & IsCanvas) hasCanvas = true;
        if (!c->Enabled()) continue;
        if (kind & IsGroup) groups.push_back(static_cast<CanvasGroup*>(c.get()));
        if (kind & IsMask) n.mask = true;
        if (kind & IsRaycastFilter) filters.push_back(dynamic_cast<ICanvasRaycastFilter*>(c.get()));
        if ((kind & IsScaler) && !n.scaler) n.scaler = static_cast<CanvasScaler*>(c.get());
    }
    n.groupsEnd = static_cast<uint32_t>(groups.size());
    n.filtersEnd = static_cast<uint32_t>(filters.size());
    // Points into `nodes`, so it must not be used after the push_back below, which may move the
    // storage.
    const Node* up = parent >= 0 ? &nodes[static_cast<size_t>(parent)] : nullptr;
    n.canvasRoot = hasCanvas && !(up && up->rect);
    if (!n.canvasRoot) n.scaler = nullptr;
    n.mask = n.mask && n.rect;
    // Starts above the node itself: a mask clips its descendants, not graphics on its own object.
    // With a mask on node 0, child 1 and grandchild 2 both get 0, and node 0 gets -1.
    n.maskAbove = up ? (up->mask ? parent : up->maskAbove) : -1;
    const auto index = static_cast<int32_t>(nodes.size());
    // Unlike the mask link, this may name the node itself, as an object's own groups apply to its
    // graphics.
    n.groupsAt = n.groupsEnd > n.groupsBegin ? index : (up ? up->groupsAt : -1);
    n.filtersAt = n.filtersEnd > n.filtersBegin ? index : (up ? up->filtersAt : -1);
    nodes.push_back(n);
    return index;
}

// Adds an object before its children and siblings in order, so later entries lie in front. An
// inactive object drops its whole subtree.
void UIRaycastList::AddTree(Transform& t, int32_t parent) {
    if (!t.gameObject().ActiveInHierarchy()) return;
    const int32_t node = AddNode(t, parent);
    for (const auto& c : t.gameObject().Components())
        if ((UIKindOf(*c) & IsGraphic) && c->Enabled() && !c->IsDestroyQueued())
            entries.push_back({static_cast<Graphic*>(c.get()), node});
    for (Transform* child : t.Children()) AddTree(*child, node);
}

void UIRaycastList::Rebuild() {
    Reset();
    // Must follow Reset, which raises the flag; otherwise each query would rebuild.
    changed = false;
    builtHierarchy = Transform::HierarchyVersion();
    Canvas::RootCanvasesInDrawOrder(canvasScratch);
    for (Canvas* canvas : canvasScratch) {
        const auto begin = static_cast<uint32_t>(entries.size());
        // The objects above a root canvas (usually none) can hold groups and masks too.
        pathScratch.clear();
        for (Transform* t = canvas->transform().Parent(); t; t = t->Parent()) pathScratch.push_back(t);
        int32_t parent = -1;
        // The path was gathered from the bottom up, so it is walked in reverse to give each node
        // an existing parent. Graphics on these objects are not added.
        for (auto t = pathScratch.rbegin(); t != pathScratch.rend(); ++t) parent = AddNode(**t, parent);
        AddTree(canvas->transform(), parent);
        roots.push_back({canvas, begin, static_cast<uint32_t>(entries.size())});
    }
}

// Placing a node goes through Place for its parent first, so a chain of rects resolves from the
// top down. The references stay valid because no node is added during a query.
const RectTransform::Placement& UIRaycastList::PlaceNow(int32_t index) {
    Node& n = nodes[static_cast<size_t>(index)];
    if (!n.rect) return n.placement;
    if (n.parent >= 0 && nodes[static_cast<size_t>(n.parent)].rect) {
        const RectTransform::Placement& parent = Place(n.parent);
        n.rect->PlaceUnder(*n.transform, &parent, nullptr, n.placement);
    } else if (n.canvasRoot) {
        const float factor = n.scaler && n.scaler->Enabled() ? n.scaler->ComputeScaleFactor(safeArea) : 1.0f;
        n.rect->PlaceUnder(*n.transform, nullptr, &factor, n.placement);
    } else {
        n.rect->PlaceUnder(*n.transform, nullptr, nullptr, n.placement);
    }
    n.placedAt = query;
    return n.placement;
}

// A turned mask tests the box around it, the same area drawing clips to.
bool UIRaycastList::InsideMasks(int32_t node, Vector2 screenPoint) {
    for (int32_t m = nodes[static_cast<size_t>(node)].maskAbove; m >= 0; m = nodes[static_cast<size_t>(m)].maskAbove) {
        const RectTransform::Placement& mask = Place(m);
        if (!mask.frame.Bounds(mask.screen).Contains(screenPoint)) return false;
    }
    return true;
}

bool UIRaycastList::GroupsAllowRaycasts(int32_t node) const {
    for (int32_t at = nodes[static_cast<size_t>(node)].groupsAt; at >= 0;) {
        const Node& n = nodes[static_cast<size_t>(at)];
        bool stop = false;
        for (uint32_t g = n.groupsBegin; g < n.groupsEnd; ++g) {
            if (!groups[g]->blocksRaycasts) return false;
            // Takes effect after the loop, so the object's other groups can still refuse the ray.
            // Groups further up are then not asked.
            stop = stop || groups[g]->ignoreParentGroups;
        }
        if (stop || n.parent < 0) break;
        at = nodes[static_cast<size_t>(n.parent)].groupsAt;
    }
    return true;
}

Graphic* UIRaycastList::RaycastTop(Vector2 screenPoint) {
    if (changed || builtHierarchy != Transform::HierarchyVersion()) Rebuild();
    // A new query number outdates every placement made before.
    if (++query == 0) {
        // On wrap-around old stamps could match new query numbers, so they are cleared and 0 is
        // never used for a query.
        for (Node& n : nodes) n.placedAt = 0;
        query = 1;
    }
    safeArea = SafeAreaRect().size;
    order.clear();
    for (const Root& r : roots) order.push_back(&r);
    // Sort orders are plain fields that may change at any time: settle them on each query.
    std::sort(order.begin(), order.end(), [](const Root* a, const Root* b) {
        if (a->canvas->sortingOrder != b->canvas->sortingOrder) return a->canvas->sortingOrder > b->canvas->sortingOrder;
        return a->canvas->EnableSequence() > b->canvas->EnableSequence();
    });
    for (const Root* root : order) {
        // Counts down from one past the entry, as an unsigned index could not step below a begin
        // of 0.
        for (uint32_t e = root->entriesEnd; e > root->entriesBegin; --e) {
            const Entry& entry = entries[e - 1];
            if (!entry.graphic->raycastTarget) continue;
            if (!entry.graphic->Covers(Place(entry.node), screenPoint)) continue;
            if (!InsideMasks(entry.node, screenPoint)) continue;
            if (!GroupsAllowRaycasts(entry.node)) continue;
            if (!FiltersAllow(entry.node, screenPoint)) continue;
            return entry.graphic;
        }
    }
    return nullptr;
}

// Climbs like the group walk but has no early stop: a group that ignores its parents does not
// shield a graphic from filters above it.
bool UIRaycastList::FiltersAllow(int32_t node, Vector2 screenPoint) const {
    for (int32_t at = nodes[static_cast<size_t>(node)].filtersAt; at >= 0;) {
        const Node& n = nodes[static_cast<size_t>(at)];
        for (uint32_t f = n.filtersBegin; f < n.filtersEnd; ++f)
            if (!filters[f]->IsRaycastLocationValid(screenPoint, nullptr)) return false;
        if (n.parent < 0) break;
        at = nodes[static_cast<size_t>(n.parent)].filtersAt;
    }
    return true;
}

} // namespace engine
