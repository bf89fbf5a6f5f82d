// Plays the audio manager's click for every button a finger clicks; the scaling buttons of the
// screens play it themselves and are left to it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ButtonClickSoundC : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList&) {}

private:
    engine::EventToken clickToken;
};
ENGINE_SERIALIZABLE(ButtonClickSoundC);
