#include "game/screens/CountDownGroupC.h"

#include "engine/math/Saturating.h"

#include <cmath>
#include <string>

void CountDownGroupC::CountDown(float time) {
    tween.Kill();
    if (!(time > 0)) { // nothing to count, NaN included
        Show(0, 1);
        return;
    }
    remaining = time;
    // The tween's first step comes a frame later: the full time shows at once.
    Show(time, time);
    tween = engine::tween::Tween::To([this] { return remaining; },
                                     [this, time](float value) {
                                         remaining = value;
                                         Show(value, time);
                                     },
                                     0.0f, time)
                .SetEase(engine::tween::Ease::Linear)
                .SetTarget(*this);
}

void CountDownGroupC::Show(float value, float time) {
    const int second = engine::math::TruncateToInt32(std::floor(value));
    // Stepped every frame: rebuild the text only when the shown second changes.
    if (timeText && second != shownSecond) timeText->SetText(std::to_string(second));
    shownSecond = second;
    if (progressImage) progressImage->SetFillAmount(value / time);
}
