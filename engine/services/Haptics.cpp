/*
 * Turns a haptic type into a list of pulses and plays it in two ways. The vibration motor gets the
 * whole series at once as durations and gaps. A controller gets the first pulse directly, and a
 * coroutine on the caller's component sends the others at their times. Play then logs the outcome
 * and records it in a history shared by all callers.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/services/ControllerRumble.h"
#include "engine/services/VibrationMotor.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Pulse {
    float low, high; // motor strengths 0..1
    int milliseconds;
};

// Between two pulses of a series.
constexpr int PulseGapMs = 40;

// The whole series for a vibration motor, which runs a series by itself but knows no strength:
// a stronger pulse runs longer.
std::vector<int> MotorPattern(const std::vector<Pulse>& pulses) {
    // Entries alternate between running time and pause, starting with a running time. Success
    // gives 30, 40, 54: 40 ms at strength 0.5 is scaled by 0.75, and 60 ms at 0.8 by 0.9.
    std::vector<int> pattern;
    for (const Pulse& pulse : pulses) {
        if (!pattern.empty()) pattern.push_back(PulseGapMs);
        const float strength = std::max(pulse.low, pulse.high);
        // Strength 0 still runs half the pulse's length, and no pulse drops below 10 ms.
        pattern.push_back(std::max(10, static_cast<int>(std::lround(pulse.milliseconds * (0.5f + 0.5f * strength)))));
    }
    return pattern;
}

// The feel of each pattern: impacts are one pulse of rising strength, notifications a short series.
std::vector<Pulse> Pattern(HapticTypes type) {
    switch (type) {
    case HapticTypes::Selection: return {{0.0f, 0.3f, 20}};
    case HapticTypes::Success: return {{0.2f, 0.5f, 40}, {0.4f, 0.8f, 60}};
    case HapticTypes::Warning: return {{0.5f, 0.5f, 60}, {0.3f, 0.3f, 60}};
    case HapticTypes::Failure: return {{0.6f, 0.6f, 60}, {0.6f, 0.6f, 60}, {0.9f, 0.9f, 90}};
    case HapticTypes::LightImpact: return {{0.15f, 0.35f, 30}};
    case HapticTypes::MediumImpact: return {{0.45f, 0.6f, 40}};
    case HapticTypes::HeavyImpact: return {{1.0f, 1.0f, 60}};
    case HapticTypes::RigidImpact: return {{0.3f, 0.9f, 25}};
    case HapticTypes::SoftImpact: return {{0.4f, 0.15f, 50}};
    }
    // A value outside the enumeration yields no pulses: nothing plays, yet Play still logs and
    // records it.
    return {};
}

bool Rumble(const Pulse& pulse, int controllerID) {
    return ControllerRumble::Play(pulse.low, pulse.high, pulse.milliseconds, controllerID);
}

// The pulses are taken by value because the routine goes on after Play's own list is gone.
Routine RumbleRest(std::vector<Pulse> pulses, int controllerID) {
    for (size_t i = 1; i < pulses.size(); ++i) {
        // The wait covers the previous pulse as well as the gap, since a rumble call does not
        // block: for Success, 40 + 40 ms gives 0.08 s.
        co_await WaitForSecondsRealtime(float(pulses[i - 1].milliseconds + PulseGapMs) / 1000.0f);
        Rumble(pulses[i], controllerID);
    }
}

} // namespace

Haptics& Haptics::Get() {
    // Created once and never deleted, so the reference held by the application stays valid until
    // the process ends.
    static Haptics* haptics = [] {
        auto* created = new Haptics();
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *haptics;
}

void Haptics::Play(HapticTypes type, bool /*defaultToRegularVibrate*/, bool alsoRumble, Component* coroutineSupport,
                   int controllerID) {
    Haptics& h = Get();
    const std::vector<Pulse> pulses = Pattern(type);
    bool rumbled = false;
    if (alsoRumble && !pulses.empty()) {
        rumbled = Rumble(pulses.front(), controllerID);
        // The remaining pulses are scheduled only if the first one reached a controller.
        if (rumbled && pulses.size() > 1 && coroutineSupport && coroutineSupport->IsActiveAndEnabled())
            coroutineSupport->StartCoroutine(RumbleRest(pulses, controllerID));
    }
    const bool vibrated = !pulses.empty() && VibrationMotor::Vibrate(MotorPattern(pulses));
    const char* name = "?";
    for (const auto& [text, value] : EnumNames(type))
        if (value == type) name = text;
    Log::Info(std::string("[Haptics] ") + name + (vibrated ? ": vibrated the device" : ": no vibration motor") +
              (!alsoRumble ? "" : rumbled ? ", rumbled the game controller" : ", no game controller to rumble"));
    h.history.push_back({type, rumbled, vibrated});
    // Drops the oldest entry, so at most 64 are kept.
    if (h.history.size() > 64) h.history.erase(h.history.begin());
}

const std::vector<Haptics::Played>& Haptics::History() { return Get().history; }

void Haptics::Reset() { history.clear(); }

} // namespace engine
