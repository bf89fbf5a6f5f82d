#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    if (loop) return math::Repeat(time, length);
    return math::Clamp(time, 0.0f, length);
}

Quaternion AnimationClip::Sample(size_t index, float time) const {
    const std::vector<PoseKey>& keys = tracks[index].keys;
    if (keys.empty()) return math::Identity();
    float t = WrapTime(time);
    if (t <= keys.front().time) return math::Euler(keys.front().euler);
    if (t >= keys.back().time) {
        // A looping clip blends from its last key back to its first over the remaining time.
        if (!loop || keys.size() == 1 || keys.back().time >= length) return math::Euler(keys.back().euler);
        float span = length - keys.back().time + keys.front().time;
        float f = span > 0 ? (t - keys.back().time) / span : 0;
        return math::Slerp(math::Euler(keys.back().euler), math::Euler(keys.front().euler), f);
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float value, const PoseKey& k) { return value < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 0;
    // Eased between keys so that poses settle into each other.
    f = f * f * (3 - 2 * f);
    return math::Slerp(math::Euler(prev->euler), math::Euler(next->euler), f);
}

} // namespace engine
