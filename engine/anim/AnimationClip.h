// A clip of a character rig: per-bone rotation keys (poses authored as data) and events raised
// when playback passes a point of the clip.
#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

struct PoseKey {
    float time = 0;          // seconds from the clip's start
    Vector3 euler{0, 0, 0};  // local rotation of the bone, degrees
};

struct BoneTrack {
    std::string bone;        // name of a transform under the animated object
    std::vector<PoseKey> keys;
};

struct AnimationEvent {
    float time = 0;             // seconds from the clip's start
    std::string function;       // what receivers are asked to do, e.g. "PatchEvent"
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;

    // The rotation of track `index` at `time` (wrapped for looping clips, held at the end otherwise).
    Quaternion Sample(size_t index, float time) const;
    float WrapTime(float time) const;
};

} // namespace engine
