// The player's saved switches and counters that are not tied to a manager: vibration, the frame
// rate, the store rating, and the login days.
#pragma once

#include "engine/core/Event.h"
#include "engine/services/DateTime.h"

namespace KeloExtension {

class PlayerDatas {
public:
    // Raised after `SetCanVibrate` with the value read back from the store.
    static inline engine::Event<bool> OnChangeVibrateSettingCallback;

    static bool CanVibrate();
    static void SetCanVibrate(bool value);
    // The frame rate the player asked for: 60 (the screen's own rate) or 30, which saves battery
    // and heat. Any other saved value reads as 60.
    static constexpr int SmoothFrameRate = 60, SavingFrameRate = 30;
    static int FrameRate();
    static void SetFrameRate(int value);
    static bool IsRatedApp();
    static void SetIsRatedApp(bool value);
    static int RateCount();
    static void SetRateCount(int value);
    // 0001-01-01 00:00 before the first start.
    static engine::DateTime LastTimeLogin();
    static void SetLastTimeLogin(const engine::DateTime& value);
    static int DayLogin();
    static void SetDayLogin(int value);
};

} // namespace KeloExtension
