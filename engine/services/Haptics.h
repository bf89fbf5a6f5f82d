// Haptic feedback: short patterns played on the device's vibration motor where it has one (a
// phone's browser) and as game-controller rumble where a controller is connected. Every pattern
// writes one log line ("[Haptics] HeavyImpact: no vibration motor, rumbled the game controller"),
// so a developer with neither sees it too, and is kept in a short history that tests read.
#pragma once

#include "engine/core/FrameSystem.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {

class Component;

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };
inline auto EnumNames(HapticTypes) {
    using H = HapticTypes;
    return std::array<std::pair<const char*, H>, 9>{{{"Selection", H::Selection}, {"Success", H::Success},
        {"Warning", H::Warning}, {"Failure", H::Failure}, {"LightImpact", H::LightImpact},
        {"MediumImpact", H::MediumImpact}, {"HeavyImpact", H::HeavyImpact}, {"RigidImpact", H::RigidImpact},
        {"SoftImpact", H::SoftImpact}}};
}

class Haptics : public FrameSystem {
public:
    struct Played {
        HapticTypes type;
        bool rumbled;  // a controller was there to rumble
        bool vibrated; // the device's motor took it
    };

    // Plays `type`. Patterns of several pulses need `coroutineSupport`, an active component that
    // hosts the routine spacing them; without one only the first pulse plays.
    // `defaultToRegularVibrate` changes nothing: the motor, where there is one, is the regular vibration. `controllerID` -1 is the controller in use,
    // otherwise a controller's player index.
    static void Play(HapticTypes type, bool defaultToRegularVibrate = false, bool alsoRumble = true,
                     Component* coroutineSupport = nullptr, int controllerID = -1);

    static const std::vector<Played>& History();

    void Reset() override;

private:
    static Haptics& Get();
    Haptics() = default;
    std::vector<Played> history;
};

} // namespace engine
