#include "game/race/GhostRecorder.h"

#include <cmath>
#include <utility>

namespace {

// Frames closer together than this are one moment (the packed form counts milliseconds).
constexpr float kSameMoment = 0.0015f;

} // namespace

GhostRecorder::GhostRecorder() { ghost.samples.reserve(GhostRecording::MaxSamples); }

void GhostRecorder::Begin(std::string landID) {
    ghost.landID = std::move(landID);
    ghost.guide = false;
    ghost.seconds = 0;
    ghost.samples.clear();
    frameCount = 0;
    overflowed = false;
    recording = true;
}

void GhostRecorder::Keep(const GhostPose& pose) {
    frameCount = 0;
    if (ghost.samples.size() + 1 >= GhostRecording::MaxSamples) {
        overflowed = true; // the last room is kept for the end
        return;
    }
    ghost.samples.push_back(pose);
}

bool GhostRecorder::Covers(const GhostPose& pose) const {
    const GhostPose& from = ghost.samples.back();
    const float span = pose.time - from.time;
    for (size_t i = 0; i < frameCount; ++i) {
        const float f = (frames[i].time - from.time) / span;
        if (engine::math::Distance(engine::math::LerpUnclamped(from.position, pose.position, f), frames[i].position) > Tolerance)
            return false;
        if (std::fabs(engine::math::DeltaAngle(engine::math::LerpAngle(from.yaw, pose.yaw, f), frames[i].yaw)) > YawTolerance)
            return false;
    }
    return true;
}

void GhostRecorder::Record(float time, const GhostPose& framePose) {
    if (!recording || overflowed) return;
    GhostPose pose = framePose;
    pose.time = time;
    if (ghost.samples.empty()) {
        pose.time = 0;
        Keep(pose);
        return;
    }
    const GhostPose& last = frameCount > 0 ? frames[frameCount - 1] : ghost.samples.back();
    if (time - last.time < kSameMoment) return;
    // The frame before this one ends the straight stretch when this one would leave the line,
    // and takes any change of animation to its own moment.
    if (frameCount > 0 && (!Covers(pose) || !pose.SameMotion(ghost.samples.back()))) Keep(frames[frameCount - 1]);
    if (time - ghost.samples.back().time >= 1.0f / GhostRecording::SampleRate - kSameMoment || frameCount == frames.size() ||
        !pose.SameMotion(ghost.samples.back()))
        Keep(pose);
    else frames[frameCount++] = pose;
}

std::optional<GhostRecording> GhostRecorder::Finish(float time, const GhostPose& pose) {
    if (!recording) return std::nullopt;
    Record(time, pose);
    recording = false;
    // Every frame waiting was checked against the stretch to it as it came: the last one, the
    // end of the climb, can be a sample.
    if (frameCount > 0) Keep(frames[frameCount - 1]);
    if (overflowed || time > GhostRecording::MaxSeconds) {
        ghost.samples.clear();
        return std::nullopt;
    }
    ghost.seconds = ghost.samples.back().time;
    GhostRecording done = ghost;
    ghost.samples.clear();
    return done;
}

void GhostRecorder::Cancel() {
    recording = false;
    ghost.samples.clear();
}
