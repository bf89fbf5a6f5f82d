/*
 * Reads and writes the options straight through the preference store, with no copy held here.
 * Language, motion and text size go through `Apply`, which reads them back from the store, so a
 * setter must store first; `OnChange` comes last, when the engine already has the new value.
 * Handedness and control size skip `Apply` and only notify listeners.
 */
#include "game/data/PlayerOptions.h"

#include "engine/camera/CameraShake.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/SavedKeys.h"

#include <algorithm>

using engine::PlayerPrefs;
using Prefs = KeloExtension::PreferenceStoreExtension;

std::string PlayerOptions::ChosenLanguage() { return PlayerPrefs::GetString(SavedKeys::Language, ""); }

void PlayerOptions::SetLanguage(const std::string& code) {
    PlayerPrefs::SetString(SavedKeys::Language, code);
    Apply();
    OnChange.Invoke();
}

std::string PlayerOptions::ShownLanguage() {
    const std::string chosen = ChosenLanguage();
    // A saved code counts only while a table has exactly that code; otherwise the device's
    // language decides and the saved code stays stored.
    for (const engine::StringTable* table : engine::Localization::Languages())
        if (table->language == chosen) return chosen;
    return engine::Localization::Match(engine::DeviceLanguage::Get());
}

bool PlayerOptions::LeftHanded() { return Prefs::GetBool(SavedKeys::LeftHanded, false); }

void PlayerOptions::SetLeftHanded(bool value) {
    Prefs::SetBool(SavedKeys::LeftHanded, value);
    OnChange.Invoke();
}

ControlSize PlayerOptions::Controls() {
    // Keeps the cast within the enumerators: a stored 7 reads as `Large`, -3 as `Small`.
    return static_cast<ControlSize>(std::clamp(PlayerPrefs::GetInt(SavedKeys::ControlSize, 1), 0, 2));
}

void PlayerOptions::SetControls(ControlSize value) {
    // The enumerator's number is saved, so renumbering `ControlSize` would change what existing
    // saves mean.
    PlayerPrefs::SetInt(SavedKeys::ControlSize, static_cast<int>(value));
    OnChange.Invoke();
}

float PlayerOptions::ControlScale(ControlSize size) {
    switch (size) {
    case ControlSize::Small: return 0.85f;
    case ControlSize::Large: return 1.2f;
    default: return 1.0f;
    }
}

bool PlayerOptions::ReducedMotion() { return Prefs::GetBool(SavedKeys::ReducedMotion, false); }

void PlayerOptions::SetReducedMotion(bool value) {
    Prefs::SetBool(SavedKeys::ReducedMotion, value);
    Apply();
    OnChange.Invoke();
}

bool PlayerOptions::LargerText() { return Prefs::GetBool(SavedKeys::LargerText, false); }

void PlayerOptions::SetLargerText(bool value) {
    Prefs::SetBool(SavedKeys::LargerText, value);
    Apply();
    OnChange.Invoke();
}

void PlayerOptions::Apply() {
    engine::Localization::SetLanguage(ShownLanguage());
    // Passing 1.0 when the option is off undoes an earlier enlargement.
    engine::Text::SetTextScale(LargerText() ? LargerTextScale : 1.0f);
    engine::CameraShake::SetReducedMotion(ReducedMotion());
}
