// A developer switch: holding U, the key 1 hides a canvas group and 2 shows it (for clean
// screenshots of the game).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

class ToggleAlphaGroup : public engine::Component {
public:
    static void Describe(engine::FieldList& f) { f.field("canvasGroup", &ToggleAlphaGroup::canvasGroup); }

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Start() override;
    void Update() override;
};
ENGINE_SERIALIZABLE(ToggleAlphaGroup);
