/*
 * Keeps one shared list of enabled canvases, filled and emptied by the enable and disable hooks,
 * and works out the root draw order from it on request. Each change to that list also marks the UI
 * raycast list as changed. Graphics are gathered afresh by a depth-first walk.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentKind.h"
#include "engine/ui/UIRaycastList.h"
#include "engine/ui/UISystem.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t nextSequence = 1;

void Collect(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& object = t.gameObject();
    // An inactive object ends the walk here with its whole subtree, while a disabled graphic drops
    // only itself. Nested canvases are no boundary, so their graphics land in the same list.
    if (!object.ActiveInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled()) out.push_back(g);
    for (Transform* child : t.Children()) Collect(*child, out);
}
} // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Collect(transform(), out); }

float Canvas::ScaleFactor() const {
    if (auto* scaler = UIComponentOf<CanvasScaler>(gameObject(), IsScaler); scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor(SafeAreaRect().size);
    return 1.0f;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so a canvas doesn't find itself.
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (UIComponentOf<Canvas>(t->gameObject(), IsCanvas)) return false;
    return true;
}

void Canvas::Awake() {
    RectOf(gameObject());
    UISystem::Instance();
}

void Canvas::OnEnable() {
    // A new number on every enable: with equal sorting orders, canvases numbered 1 and 2 swap
    // places when the first is re-enabled and becomes 3.
    enableSequence = nextSequence++;
    EnabledCanvases().push_back(this);
    UIRaycastList::MarkChanged();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    UIRaycastList::MarkChanged();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledCanvases())
        if (c->IsRootCanvas()) out.push_back(c);
    // Enable sequences are unique, so the order is total and a plain sort needs no extra buffer.
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence < b->enableSequence;
    });
}

} // namespace engine
