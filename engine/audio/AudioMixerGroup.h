// One bus of a mixer ("Master", "BgMusic", "Sfx"): its volume in decibels applies to every source
// routed to it and to the groups below it. Volumes are read by the mixing thread, so they are atomic.
#pragma once

#include <atomic>
#include <cmath>
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name(std::move(name)), parent(std::move(parent)) {}

    const std::string& Name() const { return name; }
    // "Master/Sfx".
    std::string Path() const { return parent ? parent->Path() + "/" + name : name; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent; }

    float VolumeDb() const { return volumeDb.load(std::memory_order_relaxed); }
    // -80 dB and below is silence.
    void SetVolumeDb(float db) {
        volumeDb.store(db, std::memory_order_relaxed);
        gain.store(db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f), std::memory_order_relaxed);
    }
    // The linear gain of this group times that of every group above it.
    float EffectiveGain() const {
        const float own = gain.load(std::memory_order_relaxed);
        return parent ? own * parent->EffectiveGain() : own;
    }

private:
    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;
    std::atomic<float> volumeDb{0.0f};
    std::atomic<float> gain{1.0f};
};

} // namespace engine
