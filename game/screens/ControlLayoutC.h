// The play controls laid out for the player's hands: mirrored left to right for a left-handed
// player (the joystick's half, the camera's half and every button change sides) and drawn at the
// chosen control size, with the first-play hint telling the thumbs' sides as they are. It
// follows the saved options as they change. Mirroring turns only the horizontal placement round,
// so what else moves a control (the banner's clearance) still holds.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class ControlLayoutC : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> mirrored; // change sides when left-handed
    std::vector<engine::Ref<engine::RectTransform>> scaled;   // take the control size
    engine::Ref<engine::Text> hint;                           // says which side walks
    std::string leftHandedHint;                               // the hint's text, left-handed

    void Awake() override;
    void OnDestroy() override;
    // Lays the controls out for `leftHanded` at `scale` times their shipped size.
    void Apply(bool leftHanded, float scale);
    bool Mirrored() const { return mirroredNow; }

    static void Describe(engine::FieldList& f) {
        f.field("mirrored", &ControlLayoutC::mirrored)
            .field("scaled", &ControlLayoutC::scaled)
            .field("hint", &ControlLayoutC::hint)
            .field("leftHandedHint", &ControlLayoutC::leftHandedHint).Shown();
    }

private:
    void ApplySaved();

    bool mirroredNow = false;
    std::string rightHandedHint; // the hint as the screen ships it
    engine::EventToken optionsToken;
};
ENGINE_SERIALIZABLE(ControlLayoutC);
