/*
 * Answers alpha and input queries by walking from an object up through its ancestors; nothing is
 * cached, so a changed field counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRaycastList.h"

namespace engine {
namespace {
template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || c->IsDestroyQueued() || !g->Enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after all components of this object, so other groups beside the one that ignores
        // its parents still count.
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The lambda assigns and returns the same flag, so the first group that refuses ends the walk;
    // with no groups the answer stays true.
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

void CanvasGroup::OnEnable() { UIRaycastList::MarkChanged(); }

void CanvasGroup::OnDisable() { UIRaycastList::MarkChanged(); }

} // namespace engine
