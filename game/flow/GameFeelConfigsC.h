// The tuning of the game's feel, a data asset ("Datas/Configs/GameFeel"): for each moment of play
// (a jump, a landing, a footstep, each piece's use) the pooled effect shown, the sounds played,
// the camera's shake and field-of-view kick, the squash or stretch of the character and the
// vibration; and the wind that grows with height.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/services/Haptics.h"
#include "extension/RecylableObject.h"

#include <memory>
#include <optional>
#include <vector>

enum class FeelCue { Jump, Land, HardLanding, Footstep, Spring, Bomb, Coin, Glass, Checkpoint, Portal, Lift, Ship };

struct FeelCueSettings {
    engine::Ref<KeloExtension::RecylableObject> effect; // taken from the pool at the cue's position
    std::vector<std::shared_ptr<engine::AudioClip>> sounds; // one of them, picked at random
    float shake = 0;                       // metres of camera jitter at the start
    float shakeTime = 0.3f;                // seconds, real time
    float fieldOfViewKick = 0;             // degrees added at once, easing back
    float fieldOfViewKickTime = 0.5f;      // seconds, real time
    engine::Vector3 squash{1, 1, 1};       // the character's scale at the peak (player cues only)
    float squashTime = 0.25f;              // seconds until the scale has settled back
    std::optional<engine::HapticTypes> haptic; // felt in the hand, when the player allows vibration

    static void Describe(engine::FieldList& f);
};

class GameFeelConfigsC : public engine::DataAsset {
public:
    FeelCueSettings Jump, Land, HardLanding, Footstep, Spring, Bomb, Coin, Glass, Checkpoint, Portal, Lift, Ship;
    float LandFallSpeed = 4.0f;            // m/s: slower touch-downs (a step down) make no landing cue

    std::shared_ptr<engine::AudioClip> WindSound; // a loop on the effects channel
    float WindLowHeight = 10.0f;           // metres: silent at and below
    float WindHighHeight = 150.0f;         // metres: loudest at and above
    float WindVolume = 0.6f;               // 0..1 at the top
    float WindSmoothing = 2.0f;            // 1/s: how fast the wind follows the height

    const FeelCueSettings& Of(FeelCue cue) const;

    static void Describe(engine::FieldList& f);
};
ENGINE_SERIALIZABLE(GameFeelConfigsC);
