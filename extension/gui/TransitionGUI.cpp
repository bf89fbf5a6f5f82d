/*
 * Runs one transition at a time as a coroutine that starts the curtain's fades and makes the
 * callbacks between them. The steps wait on the clock, not on the fade tween, and their deadlines
 * all count from one start time. With the default times, onEndClose comes at 0.3 s, onStartOpen at
 * 0.5 s and finish at 0.8 s.
 */
#include "extension/gui/TransitionGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace KeloExtension::GUI {

void TransitionGUI::Start() {
    if (curtain) curtain->gameObject().SetActive(false);
}

void TransitionGUI::ShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                   std::function<void()> finish) {
    // The interrupted run's remaining callbacks are dropped. Its tween runs apart from the
    // coroutine and has to be stopped as well.
    StopAllCoroutines();
    fade.Kill();
    StartCoroutine(IEShowTransition(std::move(onEndClose), std::move(onStartOpen), std::move(finish)));
}

void TransitionGUI::Fade(float from, float to, float seconds) {
    engine::Image* image = curtain.Get();
    if (!image) return;
    fade.Kill();
    image->color.a = from;
    fade = engine::tween::Tween::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, to,
                                    seconds)
               .SetEase(engine::tween::Ease::InOutSine)
               .SetUpdate(engine::tween::UpdateType::Unscaled)
               .SetTarget(*image);
}

namespace {
// Waits until a moment of real time, so that the steps keep their schedule from the start
// instead of each adding the rounding of the frame it resumed in.
engine::WaitUntil RealtimeReached(double moment) {
    // The small margin keeps rounding in the summed times from costing one more frame.
    return engine::WaitUntil([moment] { return engine::Time::UnscaledTimeAsDouble() >= moment - 1e-5; });
}
} // namespace

engine::Routine TransitionGUI::IEShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                                std::function<void()> finish) {
    // Without a curtain the callbacks still come on the same schedule.
    if (curtain) {
        // The curtain catches taps while the content behind it is swapped, and lets them through
        // once it starts to open.
        curtain->raycastTarget = true;
        curtain->gameObject().SetActive(true);
        curtain->color.a = 0;
    }
    isShowing = true;
    const double start = engine::Time::UnscaledTimeAsDouble();
    Fade(0, 1, timeOpen);
    co_await RealtimeReached(start + timeOpen);
    if (onEndClose) onEndClose();
    co_await RealtimeReached(start + timeOpen + timeWait);
    if (onStartOpen) onStartOpen();
    if (curtain) curtain->raycastTarget = false;
    Fade(1, 0, timeClose);
    co_await RealtimeReached(start + timeOpen + timeWait + timeClose);
    if (curtain) curtain->gameObject().SetActive(false);
    // Cleared first, so that finish already sees IsShowing as false.
    isShowing = false;
    if (finish) finish();
}

} // namespace KeloExtension::GUI
