// A goal marker: the first time the player reaches it, it plays its effect and sound and hides
// its guide; it records nothing and opens no screen.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

class DestinationC : public engine::Component {
public:
    engine::Ref<engine::GameObject> guide;
    engine::Ref<engine::ParticleSystem> reachParticle;
    std::shared_ptr<engine::AudioClip> reachSound;
    engine::Ref<engine::Collider> _collider; // looked up on its own object when it wakes

    void Awake() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        f.field("guide", &DestinationC::guide)
            .field("reachParticle", &DestinationC::reachParticle)
            .field("reachSound", &DestinationC::reachSound);
    }
};
ENGINE_SERIALIZABLE(DestinationC);
