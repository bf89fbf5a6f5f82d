/*
 * Stores a climb as timed poses, replays it by blending between them, and converts it to and from
 * a compact byte form or base64 text. Pack rounds times to milliseconds and positions to
 * centimetres and writes each as the step from the sample before; Unpack adds the steps up again
 * and stops at the first broken rule with a reason. Problem applies the matching limits to a
 * recording in memory. Lookup by time relies on the samples being in ascending order of time.
 */
#include "game/race/GhostRecording.h"

#include "engine/core/Base64.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::string_view kMagic = "SKGH";
constexpr uint8_t kVersion = 1;
constexpr uint8_t kGuideFlag = 1;
constexpr int kMaxState = static_cast<int>(AnimationState::Fly);
constexpr int kMaxVehicleType = 4; // VehicleType::Jetpack
constexpr int32_t kMaxCentimetres = static_cast<int32_t>(GhostRecording::MaxDistance * 100);

int32_t Centimetres(float metres) { return static_cast<int32_t>(std::lround(metres * 100.0f)); }

// Whole turns are dropped first, so negative headings work: -90 degrees is 0.75 of a turn, byte
// 192. The mask wraps the top end: 359.9 degrees rounds to 256 and becomes 0, the same heading.
uint8_t YawByte(float degrees) {
    const float turns = degrees / 360.0f - std::floor(degrees / 360.0f);
    return static_cast<uint8_t>(static_cast<int>(std::lround(turns * 256.0f)) & 0xff);
}

// Interleaves the signs so that small steps either way stay small unsigned numbers: 0, -1, 1, -2
// become 0, 1, 2, 3. A plain cast would turn -1 into the longest varint.
uint32_t ZigZag(int32_t v) { return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31); }
int32_t UnZigZag(uint32_t v) { return static_cast<int32_t>(v >> 1) ^ -static_cast<int32_t>(v & 1); }

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, uint32_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Reads the packed form front to back; each read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    bool Byte(uint8_t& v) {
        if (at >= bytes.size()) return false;
        v = static_cast<uint8_t>(bytes[at++]);
        return true;
    }
    bool Little(uint32_t& v, int count) {
        v = 0;
        for (int i = 0; i < count; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            v |= static_cast<uint32_t>(b) << (8 * i);
        }
        return true;
    }
    // At most five bytes, and no bits beyond 32.
    bool Varint(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 5; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            // The fifth byte carries bits 28 to 31, so just its low four bits may be set; this
            // also rules out a sixth byte.
            if (i == 4 && b > 0x0f) return false;
            v |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    std::string_view Take(size_t count) {
        // Gives fewer bytes than asked when the input runs short, so a caller that needs the full
        // count compares the result or checks Left() first.
        count = std::min(count, bytes.size() - at);
        std::string_view part = bytes.substr(at, count);
        at += count;
        return part;
    }
    size_t Left() const { return bytes.size() - at; }

private:
    std::string_view bytes;
    size_t at = 0;
};

GhostReadResult Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

constexpr int64_t MaxGapMs = static_cast<int64_t>(GhostRecording::MaxGap * 1000);

// The -1 for a time that is not finite fails the order test in Problem, both as a first sample and
// as a later one.
int64_t Milliseconds(float seconds) { return std::isfinite(seconds) ? std::llround(static_cast<double>(seconds) * 1000.0) : -1; }

bool IsLandIDCharacter(char c) { return c > 0x20 && c < 0x7f; }

} // namespace

// Times outside the recording hold its first or last pose. Between samples at 1.0 s and 1.2 s, a
// time of 1.05 s gives a blend of 0.25. Animation state, vehicle and the climbing and landing
// flags cannot be blended and stay those of the earlier sample.
GhostPose GhostRecording::PoseAt(float time) const {
    if (samples.empty()) return {};
    if (time <= samples.front().time) return samples.front();
    if (time >= samples.back().time) return samples.back();
    // The first sample after `time`; the one before it starts the stretch `time` lies in.
    const auto later = std::upper_bound(samples.begin(), samples.end(), time,
                                        [](float t, const GhostPose& sample) { return t < sample.time; });
    // The early returns above leave `time` strictly between the first and last sample, so `later`
    // is neither the beginning nor the end and both references are valid.
    const GhostPose& a = *(later - 1);
    const GhostPose& b = *later;
    const float f = b.time > a.time ? engine::math::Clamp01((time - a.time) / (b.time - a.time)) : 1.0f;
    GhostPose pose = a;
    pose.time = time;
    // A jump this long is a cut, not a movement: the earlier pose holds until the later sample's
    // time instead of sliding across the gap.
    if (engine::math::Distance(a.position, b.position) > CutDistance) return pose;
    pose.position = engine::math::LerpUnclamped(a.position, b.position, f);
    pose.yaw = engine::math::LerpAngle(a.yaw, b.yaw, f);
    pose.moveSpeed = engine::math::LerpUnclamped(a.moveSpeed, b.moveSpeed, f);
    return pose;
}

// Searches `window` samples either side of `around`: 10 with a window of 3 covers 7 to 13, clipped
// to the recording. An `around` past the end searches the whole recording. Ties go to the earlier
// sample, and an empty recording gives 0.
size_t GhostRecording::NearestSample(const engine::Vector3& position, size_t around, size_t window) const {
    size_t first = 0, last = samples.size();
    if (around < samples.size()) {
        first = around > window ? around - window : 0;
        last = std::min(samples.size(), around + window + 1);
    }
    size_t nearest = first;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = first; i < last; ++i) {
        const float d = engine::math::SqrMagnitude(samples[i].position - position);
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}

// Returns the first broken rule, or an empty string when there is none.
std::string GhostRecording::Problem() const {
    if (landID.empty() || landID.size() > MaxLandIDLength) return "the land ID must have 1 to 64 characters";
    if (!std::all_of(landID.begin(), landID.end(), IsLandIDCharacter)) return "the land ID has a space or a character that is not plain text";
    if (!std::isfinite(seconds) || seconds < 0 || seconds > MaxSeconds) return "the climb time is not between 0 and 600 s";
    if (samples.empty() || samples.size() > MaxSamples) return "a ghost has 1 to " + std::to_string(MaxSamples) + " samples";
    int64_t previous = -1;
    for (const GhostPose& pose : samples) {
        for (float c : {pose.position.x, pose.position.y, pose.position.z})
            if (!std::isfinite(c) || std::fabs(c) > MaxDistance) return "a sample lies beyond 1000 m from the land";
        // Compared in the milliseconds Pack writes, not in seconds: samples at 0.0101 s and 0.0104
        // s both round to 10 and are refused, as their packed step would be 0.
        const int64_t ms = Milliseconds(pose.time);
        if (previous < 0 ? ms != 0 : ms <= previous || ms - previous > MaxGapMs)
            return "the samples start at 0 s and follow each other 1 ms to 1 s apart";
        previous = ms;
    }
    if (previous != Milliseconds(seconds)) return "the last sample is not at the end of the climb";
    return {};
}

// Pack does not call Problem. The header has one byte for the length of the land ID and two for
// the sample count, so larger values do not fit the form.
std::string GhostRecording::Pack() const {
    std::string out;
    out.reserve(16 + landID.size() + samples.size() * 7);
    out += kMagic;
    out += static_cast<char>(kVersion);
    out += static_cast<char>(guide ? kGuideFlag : 0);
    out += static_cast<char>(landID.size());
    out += landID;
    const uint32_t ms = static_cast<uint32_t>(Milliseconds(std::clamp(seconds, 0.0f, MaxSeconds)));
    for (int i = 0; i < 4; ++i) out += static_cast<char>((ms >> (8 * i)) & 0xff);
    const uint16_t count = static_cast<uint16_t>(samples.size());
    out += static_cast<char>(count & 0xff);
    out += static_cast<char>(count >> 8);
    int32_t x = 0, y = 0, z = 0;
    int64_t at = 0;
    for (const GhostPose& pose : samples) {
        const int64_t ms = Milliseconds(pose.time);
        // The step is taken between rounded times, so rounding errors do not add up over a long
        // climb. The positions below work the same way.
        PutVarint(out, static_cast<uint32_t>(std::max<int64_t>(ms - at, 0)));
        at = ms;
        const int32_t nx = Centimetres(pose.position.x), ny = Centimetres(pose.position.y), nz = Centimetres(pose.position.z);
        // A step of -64 to 63 cm fits in one byte: moving from 1.00 m to 0.98 m is -2, written as
        // 3.
        PutVarint(out, ZigZag(nx - x));
        PutVarint(out, ZigZag(ny - y));
        PutVarint(out, ZigZag(nz - z));
        x = nx, y = ny, z = nz;
        out += static_cast<char>(YawByte(pose.yaw));
        out += static_cast<char>(std::lround(engine::math::Clamp01(pose.moveSpeed) * 255.0f));
        const int state = std::clamp(static_cast<int>(pose.state), 0, kMaxState);
        const int vehicle = std::clamp(pose.vehicleType, 0, kMaxVehicleType);
        // The state takes bits 0 to 2, the vehicle bits 3 to 5, climbing bit 6 and landing bit 7.
        // State 2 on vehicle 1 while climbing is 2 + 8 + 64 = 74. Unpack must use the same layout.
        out += static_cast<char>(state | vehicle << 3 | (pose.climbing ? 0x40 : 0) | (pose.landing ? 0x80 : 0));
    }
    return out;
}

// A refusal returns no ghost at all, even when earlier samples were read well.
GhostReadResult GhostRecording::Unpack(std::string_view bytes) {
    if (bytes.size() > MaxPackedBytes)
        return Refuse("it is " + std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(MaxPackedBytes) +
                      " a ghost may take");
    Reader in(bytes);
    if (in.Take(kMagic.size()) != kMagic) return Refuse("it is not a ghost (a ghost starts with SKGH)");
    uint8_t version = 0, flags = 0, idLength = 0;
    if (!in.Byte(version) || !in.Byte(flags) || !in.Byte(idLength)) return Refuse("it ends inside its header");
    if (version != kVersion)
        return Refuse("it is a ghost of version " + std::to_string(version) + "; this game reads version " + std::to_string(kVersion));
    if ((flags & ~kGuideFlag) != 0) return Refuse("its header has flags this game does not know");
    GhostRecording ghost;
    ghost.guide = (flags & kGuideFlag) != 0;
    if (idLength == 0 || idLength > MaxLandIDLength) return Refuse("its land ID must have 1 to 64 characters");
    // Take would quietly return a shorter ID, so the length is checked first.
    if (in.Left() < idLength) return Refuse("it ends inside its land ID");
    ghost.landID = std::string(in.Take(idLength));
    if (!std::all_of(ghost.landID.begin(), ghost.landID.end(), IsLandIDCharacter))
        return Refuse("its land ID has a space or a character that is not plain text");
    uint32_t ms = 0, count = 0;
    if (!in.Little(ms, 4) || !in.Little(count, 2)) return Refuse("it ends inside its header");
    if (ms > static_cast<uint32_t>(MaxSeconds * 1000))
        return Refuse("its climb takes " + Number(ms / 1000.0, 1) + " s, longer than the 600 s a ghost may last");
    ghost.seconds = static_cast<float>(ms) / 1000.0f;
    if (count == 0 || count > MaxSamples)
        return Refuse("it has " + std::to_string(count) + " samples; a ghost has 1 to " + std::to_string(MaxSamples));
    // The smallest sample takes seven bytes: refuse a count the bytes cannot hold before making room.
    if (in.Left() < static_cast<size_t>(count) * 7) return Refuse("it ends before its " + std::to_string(count) + " samples");
    ghost.samples.reserve(count);
    int32_t p[3] = {0, 0, 0};
    uint64_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string which = "its sample " + std::to_string(i + 1);
        uint32_t step = 0;
        if (!in.Varint(step)) return Refuse(which + " is cut short or has a step wider than 32 bits");
        // The first sample must be at 0, and a later step of 0 would give two samples the same
        // time.
        if (i == 0 ? step != 0 : step == 0 || step > static_cast<uint32_t>(MaxGapMs))
            return Refuse(which + (i == 0 ? " is not at the start of the climb" : " does not follow the one before by 1 ms to 1 s"));
        at += step;
        if (at > ms) return Refuse(which + " comes after the end of the climb, at " + Number(ms / 1000.0, 3) + " s");
        for (int32_t& c : p) {
            uint32_t step = 0;
            if (!in.Varint(step)) return Refuse(which + " is cut short or has a step wider than 32 bits");
            // Added in 64 bits because a step may be as large as 32 bits allow, and adding that to
            // a position could overflow. The range check then makes the cast back exact.
            const int64_t next = static_cast<int64_t>(c) + UnZigZag(step);
            if (next < -kMaxCentimetres || next > kMaxCentimetres) return Refuse(which + " lies more than 1000 m from the land");
            c = static_cast<int32_t>(next);
        }
        uint8_t yaw = 0, speed = 0, bits = 0;
        if (!in.Byte(yaw) || !in.Byte(speed) || !in.Byte(bits)) return Refuse(which + " is cut short");
        GhostPose pose;
        pose.time = static_cast<float>(at) / 1000.0f;
        pose.position = {p[0] / 100.0f, p[1] / 100.0f, p[2] / 100.0f};
        // Undoes YawByte into 0 up to just under 360: byte 192 gives 270 degrees, the same heading
        // as -90.
        pose.yaw = yaw * (360.0f / 256.0f);
        pose.moveSpeed = speed / 255.0f;
        // Three bits hold 0 to 7, more than either range has, so the values are checked before the
        // cast to the enum.
        const int state = bits & 7, vehicle = (bits >> 3) & 7;
        if (state > kMaxState) return Refuse(which + " has animation state " + std::to_string(state) + ", beyond the last, 5");
        if (vehicle > kMaxVehicleType) return Refuse(which + " has vehicle type " + std::to_string(vehicle) + ", beyond the last, 4");
        pose.state = static_cast<AnimationState>(state);
        pose.vehicleType = vehicle;
        pose.climbing = (bits & 0x40) != 0;
        pose.landing = (bits & 0x80) != 0;
        ghost.samples.push_back(pose);
    }
    if (in.Left() > 0) return Refuse("it has " + std::to_string(in.Left()) + " bytes after its last sample");
    // The loop has already refused times past the end, so this catches a recording that stops
    // early.
    if (at != ms) return Refuse("its last sample is at " + Number(at / 1000.0, 3) + " s, not at the end of the climb, " + Number(ms / 1000.0, 3) + " s");
    return {std::move(ghost), {}};
}

std::string GhostRecording::ToText() const { return engine::Base64::Encode(Pack()); }

GhostReadResult GhostRecording::FromText(std::string_view text) {
    // Base64 takes four characters for each started group of three bytes, so 10 bytes need (10 +
    // 2) / 3 * 4 = 16. Checking here avoids decoding an oversized text just for Unpack to refuse
    // it.
    if (text.size() > (MaxPackedBytes + 2) / 3 * 4)
        return Refuse("it is " + std::to_string(text.size()) + " characters, more than a ghost may take");
    std::optional<std::string> bytes = engine::Base64::Decode(text);
    if (!bytes) return Refuse("it is not base64 text");
    return Unpack(*bytes);
}
