/*
 * `Awake` gathers the animations below the screen once, and `PlayAnim` drives that list towards a
 * state. Each play has its own countdown, shared by the callbacks it hands out, so a callback left
 * from an earlier play cannot count towards the current one.
 */
#include "extension/gui/GUIAnim.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace KeloExtension::Animation {

void GUIAnim::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    anims.clear();
    // Active descendants by their own flags: while the screen wakes, its children may not be
    // marked active in the hierarchy yet.
    for (BaseGraphicAnim* anim : gameObject().GetComponentsInChildren<BaseGraphicAnim>(true)) {
        if (!anim->ControlByGUIAnim) continue;
        bool active = true;
        // The walk stops below the screen's own object, whose active flag is not considered.
        for (engine::Transform* t = &anim->transform(); t && t != &transform(); t = t->Parent())
            active = active && t->gameObject().ActiveSelf();
        if (!active) continue;
        bool known = std::any_of(anims.begin(), anims.end(), [&](auto& a) { return a.Get() == anim; });
        if (!known) anims.emplace_back(anim);
    }
}

void GUIAnim::PlayAnim(GraphicState state, std::function<void()> finish) {
    std::erase_if(anims, [](auto& a) { return !a; });
    bool skip = state == GraphicState::Visible ? skipOpenAnim : skipCloseAnim;
    bool animate = !skip && !anims.empty() && gameObject().ActiveInHierarchy();
    if (!animate) {
        playing = nullptr;
        for (auto& anim : anims) {
            // Killed first, so that a running animation does not overwrite the look set next.
            anim->KillAnimation();
            anim->SetState(state);
        }
        if (finish) finish();
        return;
    }
    // Counts all animations before any starts: with three, one that finishes at once leaves 2 and
    // reports nothing early.
    auto remaining = std::make_shared<size_t>(anims.size());
    playing = remaining;
    if (canvasGroup) canvasGroup->interactable = animatingInteractable;
    engine::Ref<engine::CanvasGroup> groupRef = canvasGroup;
    auto step = [remaining, groupRef, finish] {
        if (*remaining == 0 || --*remaining > 0) return;
        if (groupRef) groupRef->interactable = true;
        if (finish) finish();
    };
    // Iterates over a copy, as a callback run inside the loop may change `anims`; an entry
    // destroyed meanwhile still counts as finished.
    std::vector<engine::Ref<BaseGraphicAnim>> playing = anims;
    for (auto& anim : playing) {
        if (!anim) {
            step();
            continue;
        }
        anim->KillAnimation();
        anim->PlayAnimation(state, step);
    }
}

} // namespace KeloExtension::Animation
