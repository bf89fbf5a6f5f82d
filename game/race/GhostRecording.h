// One recorded climb of a land: where the climber stood, which way it faced and how it moved,
// about fifteen times a second (more where the path turns sharply), in the land's own space.
// Packed small (a few bytes a sample) for the preference store and for the files players share,
// and read back from them as untrusted input: every count, size and value is checked, and a bad
// one is refused with its reason.
#pragma once

#include "engine/math/Math.h"
#include "game/player/AnimationTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GhostPose {
    float time = 0;                    // seconds into the climb
    engine::Vector3 position{0, 0, 0}; // metres, in the land's space
    float yaw = 0;                     // degrees about the land's up axis
    float moveSpeed = 0;               // the animator's requested move speed, 0 to 1
    AnimationState state = AnimationState::Idle;
    int vehicleType = 0; // a `VehicleType` value: the animation family
    bool climbing = false;
    bool landing = false; // inside a hard landing

    bool operator==(const GhostPose&) const = default;
    // The same animation: the state, the family and the climb and landing marks.
    bool SameMotion(const GhostPose& other) const {
        return state == other.state && vehicleType == other.vehicleType && climbing == other.climbing && landing == other.landing;
    }
};

struct GhostReadResult;

class GhostRecording {
public:
    static constexpr float SampleRate = 15; // samples a second along a smooth path
    static constexpr float MaxSeconds = 600;
    static constexpr float MaxGap = 1;      // seconds between two samples at most
    static constexpr size_t MaxSamples = 16384;
    static constexpr size_t MaxPackedBytes = 128 * 1024;
    static constexpr size_t MaxLandIDLength = 64;
    static constexpr float MaxDistance = 1000; // metres from the land's origin
    // Two samples further apart than this are a jump (a fall caught, a teleport): the figure is
    // put at the later one instead of gliding there.
    static constexpr float CutDistance = 6;

    std::string landID;
    bool guide = false; // the route shown to a player with no best of their own
    float seconds = 0;  // the climb's time, the moment of the last sample
    // In time order, the first at 0 and the last at `seconds`, at least a millisecond apart.
    std::vector<GhostPose> samples;

    // The pose at `time` seconds into the climb (held at either end): the position, heading and
    // speed blended between the samples either side, the animation of the earlier one until the
    // later one's moment. Allocates nothing.
    GhostPose PoseAt(float time) const;
    // The sample nearest `position` among those within `window` of `around` (all of them when
    // `around` is past the end): where the recorded climb passed that spot.
    size_t NearestSample(const engine::Vector3& position, size_t around, size_t window) const;

    // The file form: "SKGH", a version, the land, the time in milliseconds and the samples, each
    // a time step in milliseconds, a position step in centimetres and one byte each for heading,
    // speed and state. Positions are kept to the centimetre, headings to 1.4 degrees.
    std::string Pack() const;
    static GhostReadResult Unpack(std::string_view bytes);
    // The saved-value form: the file form as base64 text.
    std::string ToText() const;
    static GhostReadResult FromText(std::string_view text);

    // Refuses what no packed ghost can hold: used before packing a fresh recording.
    std::string Problem() const;
};

struct GhostReadResult {
    std::optional<GhostRecording> ghost;
    std::string error; // why it was refused, when it was
};
