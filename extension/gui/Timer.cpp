/*
 * Runs the countdown as a coroutine on the KeloEManager host, with the remaining seconds kept in
 * the timer so that AddSecond can change them mid-run. CountDown stops the stored coroutine before
 * starting its own. A soft stop only raises isStop, which the loop looks at after each one-second
 * wait.
 */
#include "extension/gui/Timer.h"

#include "engine/core/GameObject.h"
#include "extension/DateTimeExtension.h"
#include "extension/KeloEManager.h"

namespace KeloExtension::GUI {

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    switch (type) {
    case TimerType::hour: return DateTimeExtension::GetHourFormat(second);
    case TimerType::minute: return DateTimeExtension::GetMinuteFormat(second);
    case TimerType::second: break;
    }
    return std::to_string(second);
}

void Timer::CountDown(int second, std::function<void()> finish) {
    if (!countDownText) countDownText = GetComponent<engine::Text>();
    currentSecond = second;
    KeloEManager* host = KeloEManager::Ins();
    host->StopCoroutine(ieCountDown);
    ieCountDown = host->StartCoroutine(IECountDown(engine::Ref<Timer>(this), std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
    if (completely) {
        if (KeloEManager* host = KeloEManager::Ins()) host->StopCoroutine(ieCountDown);
        return;
    }
    isStop = true;
}

// Ends by itself once the timer is destroyed.
engine::Routine Timer::IECountDown(engine::Ref<Timer> timer, std::function<void()> finish) {
    // A start of 0 or less skips the loop and goes straight to finish.
    while (timer && timer->currentSecond > 0) {
        if (timer->countDownText) timer->countDownText->SetText(GetCountDownFormat(timer->currentSecond, timer->type));
        // Lowered after drawing: a start of 3 shows 3, 2 and 1 for a second each, then finish runs
        // without 0 being drawn.
        --timer->currentSecond;
        co_await engine::WaitForSecondsRealtime(1);
        while (timer && timer->isStop) co_await engine::NextFrame();
    }
    if (timer && finish) finish();
}

} // namespace KeloExtension::GUI
