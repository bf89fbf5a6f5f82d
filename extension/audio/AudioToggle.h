// The settings screen's switch for one audio channel; switching it updates the mixer at once.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/audio/AudioMixerGroupType.h"
#include "extension/audio/SettingToggle.h"

namespace KeloExtension::GUI {

class AudioToggle : public SettingToggle {
public:
    bool StartState() const override;
    void OnToggle(bool value) override;

    Audio::AudioMixerGroupType mixerType = Audio::AudioMixerGroupType::Master;

    static void Describe(engine::FieldList& f) { f.field("mixerType", &AudioToggle::mixerType); }
};

ENGINE_SERIALIZABLE(AudioToggle);

} // namespace KeloExtension::GUI
