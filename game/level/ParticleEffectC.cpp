#include "game/level/ParticleEffectC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ParticleEffectC::Awake() {
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        systems.emplace_back(system);
}

void ParticleEffectC::OnSpawn() {
    RecylableObject::OnSpawn();
    age = 0;
    started = false;
}

void ParticleEffectC::Update() {
    if (IsInPool()) return;
    if (!started) {
        // The pool hands an object out before its caller moves it; a burst emitted on activation
        // would start where the effect was parked.
        started = true;
        for (auto& system : systems)
            if (system) {
                system->Stop(true);
                system->Play();
            }
        return;
    }
    age += engine::Time::DeltaTime();
    bool alive = false;
    for (auto& system : systems) alive |= system && system->IsAlive();
    if (!alive || age >= maxLifetime) Recyle();
}
