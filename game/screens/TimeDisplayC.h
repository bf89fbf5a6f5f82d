// The HUD's play-time clock, "mm:ss", refreshed every frame.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

class TimeDisplayC : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;

    // 75.6 s shows "01:15"; 6000 s shows "100:00".
    void UpdateTime(float value);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) { f.field("timeText", &TimeDisplayC::timeText); }

private:
    engine::EventToken timeToken;
    int shown = 0;
    bool hasShown = false;
};
ENGINE_SERIALIZABLE(TimeDisplayC);
