// Vibration for the game: haptic patterns through the engine's haptics, honouring the player's
// vibration switch (the saved "can_vibrate", 1 on by default) for the game's own feedback.
#pragma once

#include "engine/services/Haptics.h"

namespace engine {
class Component;
}

namespace KeloExtension {

class Vibrator {
public:
    // Plays `type` with rumble on, `support` hosting any routine; ignores the player's switch.
    static void Vibrate(engine::HapticTypes type, engine::Component* support);
    // `type`, only when the player allows vibration; hosted on `KeloEManager`.
    static void VibrateIfAllowed(engine::HapticTypes type);
    // The soft impact, only when the player allows vibration.
    static void SoftVibrate();
    static bool CanVibrate();
};

} // namespace KeloExtension
