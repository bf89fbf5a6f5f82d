// A pooled one-shot effect: the particle systems of its object and children play from the first
// frame after it is handed out (once the pool's caller has put it in place), and it parks itself in the pool once none has a particle left (or after
// `maxLifetime`), without a timer routine, so showing it again allocates nothing.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "extension/RecylableObject.h"

#include <vector>

class ParticleEffectC : public KeloExtension::RecylableObject {
public:
    float maxLifetime = 3.0f; // seconds of the game clock; a looping system is cut off here

    void Awake() override;
    void OnSpawn() override;
    void Update() override;

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("maxLifetime", &ParticleEffectC::maxLifetime).Range(0, engine::MaxContentSeconds);
    }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    float age = 0;
    bool started = false;
};
ENGINE_SERIALIZABLE(ParticleEffectC);
