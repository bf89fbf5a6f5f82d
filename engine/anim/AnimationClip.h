// A clip of a character rig: per-bone rotation keys (poses authored as data) and events raised
// when playback passes a point of the clip. Content writes one as a data asset:
//
//   { "type": "AnimationClip", "length": 1.0, "loop": false,
//     "tracks": [ { "bone": "Leg.L", "keys": [ { "time": 0, "euler": [-20, 0, 0] } ] } ],
//     "events": [ { "time": 0.4, "function": "PatchEvent", "stringParameter": "climb" } ] }
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

struct PoseKey {
    float time = 0;          // seconds from the clip's start
    Vector3 euler{0, 0, 0};  // local rotation of the bone, degrees

    static void Describe(FieldList& f) {
        f.field("time", &PoseKey::time).Range(0, MaxContentSeconds).field("euler", &PoseKey::euler).Range(-3600, 3600);
    }
};

// A move of the bone away from its rest position (a rider's hips raised onto a deck).
struct OffsetKey {
    float time = 0;             // seconds from the clip's start
    Vector3 offset{0, 0, 0};    // metres, in the bone's parent space, added to its rest position

    static void Describe(FieldList& f) {
        f.field("time", &OffsetKey::time).Range(0, MaxContentSeconds).field("offset", &OffsetKey::offset).Range(-100, 100);
    }
};

struct BoneTrack {
    std::string bone;        // name of a transform under the animated object
    std::vector<PoseKey> keys;      // none: the bone keeps its rest rotation
    std::vector<OffsetKey> offsets; // none: the bone stays at its rest position

    static void Describe(FieldList& f) {
        f.field("bone", &BoneTrack::bone).field("keys", &BoneTrack::keys).field("offsets", &BoneTrack::offsets);
    }
};

struct AnimationEvent {
    float time = 0;             // seconds from the clip's start
    std::string function;       // what receivers are asked to do, e.g. "PatchEvent"
    std::string stringParameter;

    static void Describe(FieldList& f) {
        f.field("time", &AnimationEvent::time).Range(0, MaxContentSeconds)
            .field("function", &AnimationEvent::function)
            .field("stringParameter", &AnimationEvent::stringParameter);
    }
};

class AnimationClip : public DataAsset {
public:
    float length = 1.0f;
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;

    // The rotation of track `index` at `time` (wrapped for looping clips, held at the end otherwise).
    Quaternion Sample(size_t index, float time) const;
    // The offset of track `index` at `time`, as above; zero for a track without offsets.
    Vector3 SampleOffset(size_t index, float time) const;
    float WrapTime(float time) const;

    // Keys in time order inside the clip, events inside it, one track per bone.
    void Validate(LoadContext& context) const override;

    static void Describe(FieldList& f) {
        f.field("length", &AnimationClip::length).Range(0.001, MaxContentSeconds)
            .field("loop", &AnimationClip::loop)
            .field("tracks", &AnimationClip::tracks)
            .field("events", &AnimationClip::events);
    }
};

ENGINE_SERIALIZABLE(AnimationClip);

} // namespace engine
