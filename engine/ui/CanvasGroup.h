// Settings shared by a UI subtree: an alpha that multiplies every graphic below, whether its
// selectables take input, and whether its graphics catch touches. Groups nest: a child group
// multiplies its parent's alpha and cannot re-enable what a parent turned off, unless it
// ignores its parent groups.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("alpha", &CanvasGroup::alpha).Range(0, 1).field("interactable", &CanvasGroup::interactable).field("blocksRaycasts", &CanvasGroup::blocksRaycasts).field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of every enabled group on `object` and its ancestors.
    static float GroupAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

    // Which groups are enabled changes what touches can find.
    void OnEnable() override;
    void OnDisable() override;
};
ENGINE_SERIALIZABLE(CanvasGroup);

} // namespace engine
