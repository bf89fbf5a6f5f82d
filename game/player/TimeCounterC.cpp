/*
 * Drives one linear tween that redraws the number, its colour and the fill on each update, then
 * hides the object and reports the end. Starting, stopping and destroying all kill that tween
 * first, because its callbacks hold a bare this.
 */
#include "game/player/TimeCounterC.h"

#include <cmath>
#include <string>

namespace tween = engine::tween;

void TimeCounterC::CountDown(float time, std::function<void()> finish) {
    gameObject().SetActive(true);
    tween.Kill();
    // Getter, setter and update callback share this value, so it lives on after CountDown returns.
    auto left = std::make_shared<float>(time);
    Show(time, time);
    tween = tween::Tween::To([left] { return *left; }, [left](float v) { *left = v; }, 0.0f, time)
                .SetEase(tween::Ease::Linear)
                .OnUpdate([this, left, time] { Show(*left, time); })
                .OnComplete([this, finish = std::move(finish)] {
                    gameObject().SetActive(false);
                    if (finish) finish();
                });
}

void TimeCounterC::StopCountDown() {
    tween.Kill();
    gameObject().SetActive(false);
}

void TimeCounterC::OnDestroy() { tween.Kill(); }

void TimeCounterC::Show(float left, float total) {
    if (text) {
        text->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        // The limit agrees with the rounding up above: 3.2 reads 4 in white, 3.0 reads 3 in the
        // warning colour.
        text->SetTextColor(left > WarningSeconds ? engine::Color{1, 1, 1, 1} : warningColor);
    }
    if (progressImage) progressImage->SetFillAmount(total > 0 ? left / total : 0);
}
