// The engine hum of a vehicle model: a loop on the world's effects group that plays while the model
// is shown (mounted and not hidden by a climb), holds under a pause screen, and stops when the model
// is hidden or goes back to the pool.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace KeloExtension::Audio {
class AudioItem;
}

class VehicleHumC : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 0.4f; // 0..1

    bool IsHumming() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::FieldList& f) {
        f.field("clip", &VehicleHumC::clip).field("volume", &VehicleHumC::volume).Range(0, 1);
    }

private:
    engine::Ref<KeloExtension::Audio::AudioItem> item;
};
ENGINE_SERIALIZABLE(VehicleHumC);
