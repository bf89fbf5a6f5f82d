#include "extension/gui/TransitionGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extension/gui/UnscaledTweenRoutine.h"

namespace KeloExtension::GUI {

void TransitionGUI::Start() {
    if (curtain) curtain->gameObject().SetActive(false);
}

void TransitionGUI::ShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                   std::function<void()> finish) {
    StopAllCoroutines();
    StartCoroutine(IEShowTransition(std::move(onEndClose), std::move(onStartOpen), std::move(finish)));
}

void TransitionGUI::Fade(float from, float to, float seconds) {
    engine::Ref<engine::Image> image = curtain;
    if (!image) return;
    StartCoroutine(Animation::UnscaledTweenRoutine(
        0, seconds, "InOutSine",
        [image, from, to](float t) {
            if (image) image->color.a = from + (to - from) * t;
        },
        nullptr));
}

namespace {
// Waits until a moment of real time, so that the steps keep their schedule from the start
// instead of each adding the rounding of the frame it resumed in.
engine::WaitUntil RealtimeReached(double moment) {
    return engine::WaitUntil([moment] { return engine::Time::UnscaledTimeAsDouble() >= moment - 1e-5; });
}
} // namespace

engine::Routine TransitionGUI::IEShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                                std::function<void()> finish) {
    if (curtain) {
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
    isShowing = false;
    if (finish) finish();
}

} // namespace KeloExtension::GUI
