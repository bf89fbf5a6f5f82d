// The HUD's height readout: the player's height in whole metres, refreshed every frame.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

class PlayerHeightDisplayC : public engine::Component {
public:
    engine::Ref<engine::Text> heightText;

    // Truncated toward zero: 12.9 shows "12m", -0.4 shows "0m".
    void UpdateHeight(float value);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) { f.field("heightText", &PlayerHeightDisplayC::heightText); }

private:
    engine::EventToken heightToken;
    int shown = 0;
    bool hasShown = false;
};
ENGINE_SERIALIZABLE(PlayerHeightDisplayC);
