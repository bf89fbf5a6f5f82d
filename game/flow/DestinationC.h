// A goal marker: the first time the player reaches it, it plays its effect and sound and hides
// its guide. The goal on the course's last land ends the course: it logs "course_complete" and,
// once the screens that the arrival opened (the last land's reward) are closed, shows the
// end-of-course screen with the climb's time and height.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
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

private:
    // Whether this goal stands on the last land of the last world of the catalogue.
    bool EndsTheCourse() const;
    engine::Routine IECompleteCourse(float seconds, float height);
};
ENGINE_SERIALIZABLE(DestinationC);
