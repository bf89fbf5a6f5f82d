// Where positioned sounds are heard from; the camera carries one. The last one enabled is used.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override { AudioSystem::Get().AddListener(this); }
    void OnDisable() override { AudioSystem::Get().RemoveListener(this); }
};

ENGINE_SERIALIZABLE(AudioListener);

} // namespace engine
