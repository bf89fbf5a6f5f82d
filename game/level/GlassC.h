// A glass pane that gives way: anything touching it fades it out over `timeFade` seconds, then
// it shatters (sound and shards) and comes back whole `timeRegen` seconds of real time later.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class AudioClip;
class MeshRenderer;
} // namespace engine
namespace KeloExtension {
class RecylableObject;
}

class GlassC : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<KeloExtension::RecylableObject> brokenGlass; // shard effect, from the pool
    float timeRegen = 0.3f; // seconds of real time from shattering to whole again
    float timeFade = 0.3f;  // seconds of game time from the touch to shattering
    std::shared_ptr<engine::AudioClip> breakSound;

    // Whole and untouched: a touch now starts the fade.
    bool IsWhole() const { return whole; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    // Shown again at full opacity.
    void ResetRender();
    // Hidden, with the sound and the shards; comes back after `timeRegen`.
    void Break();

    static void Describe(engine::FieldList& f);

private:
    engine::tween::Tween fadeTween;
    engine::tween::Tween regenTween;
    bool whole = true;
};
ENGINE_SERIALIZABLE(GlassC);
