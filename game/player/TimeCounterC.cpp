#include "game/player/TimeCounterC.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tween = engine::tween;

void TimeCounterC::CountDown(float time, std::function<void()> finish) {
    gameObject().SetActive(true);
    tween.Kill();
    // The count lives in the component and the callbacks hold only `this`, so a new count
    // allocates nothing.
    left = total = time;
    onFinish = std::move(finish);
    Show(left, total);
    tween = tween::Tween::To([this] { return left; }, [this](float v) { left = v; }, 0.0f, time)
                .SetEase(tween::Ease::Linear)
                .OnUpdate([this] { Show(left, total); })
                .OnComplete([this] {
                    gameObject().SetActive(false);
                    // A copy: the finish may start the next count, which replaces `onFinish`.
                    if (std::function<void()> finish = onFinish) finish();
                });
}

void TimeCounterC::StopCountDown() {
    tween.Kill();
    gameObject().SetActive(false);
}

void TimeCounterC::OnDestroy() { tween.Kill(); }

void TimeCounterC::Show(float left, float total) {
    if (text) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", static_cast<int>(std::ceil(left)));
        text->SetText(digits);
        text->SetTextColor(left > WarningSeconds ? engine::Color{1, 1, 1, 1} : warningColor);
    }
    if (progressImage) progressImage->SetFillAmount(total > 0 ? left / total : 0);
}
