// Takes a climb down as a ghost: fed the climber's pose every frame with the time into the climb,
// it keeps a sample every fifteenth of a second, and sooner wherever a straight line from the last
// sample would miss a frame in between by more than a centimetre and a half (a corner, the top of
// a pull-up), its heading by more than two degrees, or the animation changes, so the blended replay stays on the recorded path. Its room
// is made once, for the longest climb a ghost holds, so recording allocates nothing from frame to
// frame; past that it stops taking samples and the climb has no ghost.
#pragma once

#include "game/race/GhostRecording.h"

#include <array>
#include <optional>
#include <string>

class GhostRecorder {
public:
    // Metres a frame may lie off the line between the samples either side, and degrees its
    // heading may differ from the blend of theirs.
    static constexpr float Tolerance = 0.015f;
    static constexpr float YawTolerance = 2.0f;

    GhostRecorder();

    void Begin(std::string landID);
    // The pose at `time` seconds into the climb; a frame that does not move the time on (the game
    // paused) is passed over.
    void Record(float time, const GhostPose& pose);
    // The climb ended at `time` in `pose`: the recording, or none when it outlasted what a ghost
    // holds. Either way the recorder is empty again.
    std::optional<GhostRecording> Finish(float time, const GhostPose& pose);
    void Cancel();

    bool IsRecording() const { return recording; }
    size_t SampleCount() const { return ghost.samples.size(); }

private:
    void Keep(const GhostPose& pose);
    // Whether the line from the last sample to `pose` passes every frame since within tolerance.
    bool Covers(const GhostPose& pose) const;

    GhostRecording ghost;
    // The frames since the last sample, oldest first.
    std::array<GhostPose, 32> frames;
    size_t frameCount = 0;
    bool recording = false;
    bool overflowed = false;
};
