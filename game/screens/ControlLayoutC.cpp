/*
 * Lays out the play controls from the saved options, at start and again at each change of them.
 * The side is a flip relative to the present layout, so it is tracked in mirroredNow, while the
 * size is set outright and can be applied any number of times.
 */
#include "game/screens/ControlLayoutC.h"

#include "engine/core/GameObject.h"
#include "extension/gui/ButtonScale.h"
#include "game/data/PlayerOptions.h"

namespace {

// The same rect seen in a mirror down the middle of its parent.
void MirrorAcross(engine::RectTransform& rect) {
    // Kept because anchorMin.x is overwritten before anchorMax.x needs it. Anchors 0 to 0.25 with
    // pivot 0 and offset 40 become 0.75 to 1 with pivot 1 and offset -40; a second call restores
    // them.
    const float min = rect.anchorMin.x;
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - min;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

} // namespace

void ControlLayoutC::Awake() {
    // Read before ApplySaved, which may replace the text with the left-handed one.
    if (hint) rightHandedHint = hint->text();
    ApplySaved();
    engine::Ref<ControlLayoutC> self(this);
    optionsToken = PlayerOptions::OnChange.Subscribe([self] {
        if (self) self->ApplySaved();
    });
}

void ControlLayoutC::OnDestroy() { PlayerOptions::OnChange.Unsubscribe(optionsToken); }

void ControlLayoutC::ApplySaved() {
    Apply(PlayerOptions::LeftHanded(), PlayerOptions::ControlScale(PlayerOptions::Controls()));
}

void ControlLayoutC::Apply(bool leftHanded, float scale) {
    // Mirrors only when the side changes: a change of size alone also comes through here, and
    // would otherwise throw the controls to the other side.
    if (leftHanded != mirroredNow) {
        for (auto& rect : mirrored)
            if (rect) MirrorAcross(*rect);
        mirroredNow = leftHanded;
        if (hint && !leftHandedHint.empty()) hint->SetText(leftHanded ? leftHandedHint : rightHandedHint);
    }
    for (auto& rect : scaled) {
        if (!rect) continue;
        // A pressable button eases back to its resting scale after each press.
        if (auto* button = rect->GetComponent<KeloExtension::GUI::ButtonScale>()) button->restScale = scale;
        rect->transform().SetLocalScale(engine::Vector3(scale));
    }
}
