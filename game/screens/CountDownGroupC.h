// The remaining seconds of a booster in use: a whole-second count and a fill that empties with
// it. Runs on the game's scaled time, so a pause screen freezes it and slow motion slows it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CountDownGroupC : public engine::Component {
public:
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> timeText;
    engine::tween::OwnedTween tween;

    // Counts down from `time` seconds to 0; a running countdown is replaced.
    void CountDown(float time);

    static void Describe(engine::FieldList& f) {
        f.field("progressImage", &CountDownGroupC::progressImage).field("timeText", &CountDownGroupC::timeText);
    }

private:
    void Show(float value, float time);

    float remaining = 0;
    int shownSecond = -1;
};
ENGINE_SERIALIZABLE(CountDownGroupC);
