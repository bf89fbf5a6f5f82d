// What makes play feel physical: at each moment of play (a jump, a landing, a footstep of the
// walk cycle, a piece in use) it shows a pooled effect, plays a sound, shakes the camera or kicks
// its field of view, squashes or stretches the character and vibrates (when the player allows);
// and it keeps a wind loop whose volume grows with the player's height. Its tuning is
// `GameFeelConfigsC`.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "extension/Singleton.h"
#include "game/flow/GameFeelConfigsC.h"
#include "game/player/Observer.h"

#include <random>

class PlayerC;
class CharacterModelC;
namespace KeloExtension::Audio {
class AudioItem;
}

class GameFeelC : public KeloExtension::Singleton<GameFeelC> {
public:
    GameFeelConfigsC* configs = nullptr;
    engine::Ref<PlayerC> player;

    // The cue at `position`; nothing when the scene has no game feel.
    static void Play(FeelCue cue, const engine::Vector3& position);
    // The player touching down after falling at `fallSpeed` (m/s, negative down): a hard landing,
    // a landing, or nothing for a touch-down slower than `LandFallSpeed`.
    static void PlayLanding(const engine::Vector3& position, float fallSpeed, bool hard);

    void Cue(FeelCue cue, const engine::Vector3& position);

    // The character's scale now, 1 when settled.
    engine::Vector3 SquashScale() const;
    // The wind loop's volume now, 0..1.
    float WindVolume() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f);

private:
    void FollowModel();
    void OnFootstep();
    void UpdateSquash(float dt);
    void UpdateWind(float dt);

    engine::Ref<CharacterModelC> model;
    EventCallback footstep;
    engine::Vector3 squashPeak{1, 1, 1};
    float squashTime = 0, squashAge = 0;
    engine::Ref<KeloExtension::Audio::AudioItem> wind;
    // Its own numbers: which footstep sounds must not change what the game's random draws give.
    std::minstd_rand soundPicker{20270102};
};
ENGINE_SERIALIZABLE(GameFeelC);
