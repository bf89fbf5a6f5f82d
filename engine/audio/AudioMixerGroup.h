// One bus of a mixer ("Master", "BgMusic", "Sfx"): its volume in decibels applies to every source
// routed to it and to the groups below it, and so does pausing it: a paused group holds its voices
// where they are, silent, until it resumes. A group may also follow the game's clock, holding its
// voices while the time scale is 0 (a pause screen) so that the sounds of the game's world stop
// with it while music and interface sounds go on. Volumes and switches are read by the mixing
// thread, so they are atomic.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name(std::move(name)), parent(std::move(parent)) {}

    const std::string& Name() const { return name; }
    // "Master/Sfx".
    std::string Path() const { return parent ? parent->Path() + "/" + name : name; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent; }
    // Whether `path` is this group's name or its whole path, compared without building a string.
    bool HasNameOrPath(std::string_view path) const { return path == name || HasPath(path); }

    float VolumeDb() const { return volumeDb.load(std::memory_order_relaxed); }
    // -80 dB and below is silence.
    void SetVolumeDb(float db) {
        volumeDb.store(db, std::memory_order_relaxed);
        gain.store(db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f), std::memory_order_relaxed);
    }
    // A linear gain on top of the volume, for code to lower the group for a while (the music under
    // a pause screen) without touching the volume the player set. 1 by default.
    float Duck() const { return duck.load(std::memory_order_relaxed); }
    void SetDuck(float linearGain) { duck.store(std::max(0.0f, linearGain), std::memory_order_relaxed); }
    // The linear gain of this group times that of every group above it.
    float EffectiveGain() const {
        const float own = gain.load(std::memory_order_relaxed) * Duck();
        return parent ? own * parent->EffectiveGain() : own;
    }

    bool Paused() const { return paused.load(std::memory_order_relaxed); }
    void SetPaused(bool value) { paused.store(value, std::memory_order_relaxed); }
    bool FollowsTimeScale() const { return followsTimeScale.load(std::memory_order_relaxed); }
    void SetFollowsTimeScale(bool value) { followsTimeScale.store(value, std::memory_order_relaxed); }
    // Whether voices routed here are held: this group or one above it is paused, or follows the
    // game's clock while it stands still (`timeStopped`).
    bool Holds(bool timeStopped) const {
        if (Paused() || (timeStopped && FollowsTimeScale())) return true;
        return parent && parent->Holds(timeStopped);
    }

private:
    bool HasPath(std::string_view path) const {
        if (!parent) return path == name;
        if (path.size() <= name.size() + 1 || !path.ends_with(name)) return false;
        const std::string_view head = path.substr(0, path.size() - name.size());
        return head.back() == '/' && parent->HasPath(head.substr(0, head.size() - 1));
    }

    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;
    std::atomic<float> volumeDb{0.0f};
    std::atomic<float> gain{1.0f};
    std::atomic<float> duck{1.0f};
    std::atomic<bool> paused{false};
    std::atomic<bool> followsTimeScale{false};
};

} // namespace engine
