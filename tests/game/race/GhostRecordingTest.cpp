// A ghost is recorded small and read back as untrusted input: what the recorder keeps replays on
// the recorded path, its packed form reads back to the centimetre, and a damaged or hostile file
// is refused with its reason, never read wrong.
#include "game/race/GhostRecorder.h"
#include "game/race/GhostRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::Vector3;

namespace {

// A climb of `seconds` at `fps`: walking a square of 4 m sides at 5 m/s (a sharp corner every
// 0.8 s), a jump arc on the way, the animation changing at each corner.
std::vector<GhostPose> Walk(float seconds, float fps) {
    std::vector<GhostPose> frames;
    for (int i = 0; i <= static_cast<int>(seconds * fps); ++i) {
        const float t = static_cast<float>(i) / fps;
        const float along = std::fmod(t * 5.0f, 16.0f);
        const int side = static_cast<int>(along / 4);
        const float s = along - 4.0f * static_cast<float>(side);
        const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
        const Vector3 step[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
        GhostPose pose;
        pose.time = t;
        pose.position = corners[side] + step[side] * s;
        if (side == 1) pose.position.y = 0.5f * s * (4 - s); // a jump over the side, 2 m high
        pose.yaw = 90.0f * static_cast<float>(side);
        pose.moveSpeed = 1;
        pose.state = side == 1 ? AnimationState::Falling : AnimationState::Move;
        pose.climbing = side == 3;
        frames.push_back(pose);
    }
    return frames;
}

GhostRecording Record(const std::vector<GhostPose>& frames) {
    GhostRecorder recorder;
    recorder.Begin("park_2");
    for (size_t i = 0; i + 1 < frames.size(); ++i) recorder.Record(frames[i].time, frames[i]);
    std::optional<GhostRecording> ghost = recorder.Finish(frames.back().time, frames.back());
    EXPECT_TRUE(ghost.has_value());
    return ghost ? *ghost : GhostRecording{};
}

bool NearASample(const GhostRecording& ghost, float time) {
    return std::any_of(ghost.samples.begin(), ghost.samples.end(), [&](const GhostPose& s) { return std::fabs(s.time - time) < 0.001f; });
}

// The packed form written field by field, so a case can break exactly one of them.
struct PackedGhost {
    std::string magic = "SKGH";
    int version = 1, flags = 0;
    std::string land = "park_2";
    uint32_t milliseconds = 200;
    int count = 3;
    // Per sample: time step, position steps, then yaw, speed and state bytes.
    struct Sample {
        uint32_t step;
        int32_t dx, dy, dz;
        int yaw, speed, bits;
    };
    std::vector<Sample> samples{{0, 10, 0, 0, 0, 255, 1}, {100, 50, 20, -5, 64, 255, 1}, {100, 50, -20, 5, 64, 0, 0}};
    std::string extra;

    static void Varint(std::string& out, uint32_t v) {
        for (; v >= 0x80; v >>= 7) out += static_cast<char>((v & 0x7f) | 0x80);
        out += static_cast<char>(v);
    }
    static uint32_t ZigZag(int32_t v) { return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31); }
    std::string Bytes() const {
        std::string out = magic;
        out += static_cast<char>(version);
        out += static_cast<char>(flags);
        out += static_cast<char>(land.size());
        out += land;
        for (int i = 0; i < 4; ++i) out += static_cast<char>((milliseconds >> (8 * i)) & 0xff);
        out += static_cast<char>(count & 0xff);
        out += static_cast<char>((count >> 8) & 0xff);
        for (const Sample& s : samples) {
            Varint(out, s.step);
            for (int32_t d : {s.dx, s.dy, s.dz}) Varint(out, ZigZag(d));
            for (int b : {s.yaw, s.speed, s.bits}) out += static_cast<char>(b);
        }
        return out + extra;
    }
};

} // namespace

// The recorder keeps about fifteen samples a second on a straight stretch and more at the
// corners, and the replay blended between them passes every recorded frame within a few
// centimetres, at the game's frame rates; the packed form reads back to the centimetre.
TEST(GhostRecordingTest, AReplayStaysOnTheRecordedPathAndPacksSmall) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        const std::vector<GhostPose> frames = Walk(20, fps);
        const GhostRecording ghost = Record(frames);
        EXPECT_EQ(ghost.Problem(), "");
        EXPECT_FLOAT_EQ(ghost.seconds, frames.back().time);
        EXPECT_GE(ghost.samples.size(), 20u * 15u);
        EXPECT_LE(ghost.samples.size(), 20u * 25u) << "a sample a fifteenth of a second, a few more at the corners";
        const std::string packed = ghost.Pack();
        EXPECT_LT(packed.size(), 4000u) << "well under 10 KB for a land's climb";
        const GhostReadResult read = GhostRecording::Unpack(packed);
        ASSERT_TRUE(read.ghost) << read.error;
        EXPECT_EQ(read.ghost->landID, "park_2");
        EXPECT_FALSE(read.ghost->guide);
        ASSERT_EQ(read.ghost->samples.size(), ghost.samples.size());
        for (const GhostRecording* replay : {&ghost, &*read.ghost}) {
            float worst = 0;
            for (const GhostPose& frame : frames) {
                const GhostPose pose = replay->PoseAt(frame.time);
                worst = std::max(worst, engine::math::Distance(pose.position, frame.position));
                // The packed form keeps its moments to the millisecond: a change of animation
                // may come that much early or late.
                if (replay != &ghost && NearASample(*replay, frame.time)) continue;
                EXPECT_EQ(pose.state, frame.state) << "at " << frame.time << " s";
                EXPECT_EQ(pose.climbing, frame.climbing) << "at " << frame.time << " s";
                EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(pose.yaw, frame.yaw)), 0, 3.0f) << "at " << frame.time << " s";
            }
            EXPECT_LT(worst, 0.03f);
        }
        const GhostReadResult text = GhostRecording::FromText(ghost.ToText());
        ASSERT_TRUE(text.ghost) << text.error;
        EXPECT_EQ(text.ghost->samples, read.ghost->samples);
    }
}

// A climb longer than a ghost may last keeps no ghost; the recorder is ready for the next one.
TEST(GhostRecordingTest, AClimbTooLongForAGhostKeepsNone) {
    GhostRecorder recorder;
    recorder.Begin("park_2");
    GhostPose pose;
    float t = 0;
    for (; t <= GhostRecording::MaxSeconds + 1; t += 1.0f / 30.0f) {
        pose.position.x = std::sin(t * 40.0f); // a sample at every frame: room runs out first
        recorder.Record(t, pose);
    }
    EXPECT_FALSE(recorder.Finish(t, pose));
    EXPECT_EQ(Record(Walk(2, 60)).Problem(), "");
}

// Each hostile or damaged file is refused with a reason that says what is wrong with it.
TEST(GhostRecordingTest, AHostileFileIsRefusedWithItsReason) {
    ASSERT_TRUE(GhostRecording::Unpack(PackedGhost{}.Bytes()).ghost) << GhostRecording::Unpack(PackedGhost{}.Bytes()).error;
    const std::vector<std::pair<std::function<void(PackedGhost&)>, std::string>> cases = {
        {[](PackedGhost& g) { g.magic = "PNG\x89"; }, "not a ghost"},
        {[](PackedGhost& g) { g.version = 9; }, "version 9"},
        {[](PackedGhost& g) { g.flags = 6; }, "flags"},
        {[](PackedGhost& g) { g.land = ""; }, "1 to 64 characters"},
        {[](PackedGhost& g) { g.land = "park 2"; }, "not plain text"},
        {[](PackedGhost& g) { g.milliseconds = 3'600'000; }, "longer than the 600 s"},
        {[](PackedGhost& g) { g.count = 0; }, "0 samples"},
        {[](PackedGhost& g) { g.count = 60000; }, "60000 samples"},
        {[](PackedGhost& g) { g.count = 9000; }, "ends before its 9000 samples"},
        {[](PackedGhost& g) { g.samples[0].step = 5; }, "not at the start"},
        {[](PackedGhost& g) { g.samples[1].step = 0; }, "1 ms to 1 s"},
        {[](PackedGhost& g) { g.samples[2].step = 5000; }, "1 ms to 1 s"},
        {[](PackedGhost& g) { g.samples[2].step = 150; }, "after the end of the climb"},
        {[](PackedGhost& g) { g.milliseconds = 300; }, "not at the end of the climb"},
        {[](PackedGhost& g) { g.samples[1].dy = 200'000; }, "more than 1000 m"},
        {[](PackedGhost& g) { g.samples[1].bits = 7; }, "animation state 7"},
        {[](PackedGhost& g) { g.samples[1].bits = 6 << 3; }, "vehicle type 6"},
        {[](PackedGhost& g) { g.samples.pop_back(); }, "ends before"},
        {[](PackedGhost& g) { g.extra = "more"; }, "4 bytes after"},
        {[](PackedGhost& g) { g.extra = std::string(200'000, 'x'); }, "more than the 131072"},
    };
    for (const auto& [breakIt, reason] : cases) {
        PackedGhost ghost;
        breakIt(ghost);
        const GhostReadResult read = GhostRecording::Unpack(ghost.Bytes());
        EXPECT_FALSE(read.ghost) << reason;
        EXPECT_NE(read.error.find(reason), std::string::npos) << "wanted \"" << reason << "\", got \"" << read.error << "\"";
    }
    // Cut anywhere, a good file is refused, never read past its end.
    const std::string good = PackedGhost{}.Bytes();
    for (size_t length = 0; length < good.size(); ++length) {
        const GhostReadResult read = GhostRecording::Unpack(good.substr(0, length));
        EXPECT_FALSE(read.ghost) << length;
        EXPECT_FALSE(read.error.empty()) << length;
    }
    // A step wider than 32 bits, and text that is not base64.
    std::string wide = good;
    wide.replace(4 + 3 + 6 + 4 + 2 + 1, 1, "\xff\xff\xff\xff\xff\x01");
    EXPECT_NE(GhostRecording::Unpack(wide).error.find("wider than 32 bits"), std::string::npos) << GhostRecording::Unpack(wide).error;
    EXPECT_EQ(GhostRecording::FromText("not*base64").error, "it is not base64 text");
}
