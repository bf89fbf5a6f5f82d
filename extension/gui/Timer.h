// A second-by-second countdown shown in a text (as hours, minutes or plain seconds). The
// countdown runs on KeloEManager, so it goes on while the timer's own object is hidden.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace KeloExtension::GUI {

enum class TimerType { hour = 0, minute = 1, second = 2 };

class Timer : public engine::Component {
public:
    // `type` is set from code (`SetType`): content reserves the member name "type" for the class.
    static void Describe(engine::FieldList& f) {
        f.field("countDownText", &Timer::countDownText)
            .field("isStop", &Timer::isStop)
            .field("currentSecond", &Timer::currentSecond).Range(0, 1e9);
    }

    TimerType type = TimerType::minute;
    engine::Ref<engine::Text> countDownText;
    bool isStop = false;
    int currentSecond = 0;

    engine::Text* CountDownText() const { return countDownText.Get(); }
    int CurrentSecond() const { return currentSecond; }

    void SetType(TimerType value) { type = value; }
    // The running countdown takes the new value.
    void AddSecond(int seconds) { currentSecond += seconds; }
    // Replaces any running countdown of this timer; `finish` runs when it reaches 0.
    void CountDown(int second, std::function<void()> finish);
    // `completely` ends the countdown (no `finish`); otherwise it holds after the current second.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }
    static std::string GetCountDownFormat(int second, TimerType type);

private:
    static engine::Routine IECountDown(engine::Ref<Timer> timer, std::function<void()> finish);
    engine::Coroutine ieCountDown;
};
ENGINE_SERIALIZABLE(Timer);

} // namespace KeloExtension::GUI
