/*
 * Ties the settings switch to the saved one: displayed state is read from storage, clicks write
 * back.
 */
#include "extension/audio/AudioToggle.h"

#include "extension/audio/KeloAudioSettings.h"

namespace KeloExtension::GUI {

bool AudioToggle::StartState() const { return Audio::KeloAudioSettings::IsOn(mixerType); }

void AudioToggle::OnToggle(bool value) { Audio::KeloAudioSettings::SetOn(mixerType, value); }

} // namespace KeloExtension::GUI
