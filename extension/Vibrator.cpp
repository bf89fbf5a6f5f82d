/*
 * Gated vibrations read the saved setting afresh on each request, so a changed switch applies from
 * the next one.
 */
#include "extension/Vibrator.h"

#include "extension/KeloEManager.h"
#include "engine/services/PlayerPrefs.h"

namespace KeloExtension {

void Vibrator::Vibrate(engine::HapticTypes type, engine::Component* support) {
    engine::Haptics::Play(type, false, true, support, -1);
}

// Any stored number other than 1, even 2, counts as off.
bool Vibrator::CanVibrate() { return engine::PlayerPrefs::GetInt("can_vibrate", 1) == 1; }

void Vibrator::VibrateIfAllowed(engine::HapticTypes type) {
    if (CanVibrate()) Vibrate(type, KeloEManager::Ins());
}

void Vibrator::SoftVibrate() { VibrateIfAllowed(engine::HapticTypes::SoftImpact); }

} // namespace KeloExtension
