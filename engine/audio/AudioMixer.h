// A mixer: a tree of groups under "Master" and named volume parameters exposed to code, set in
// decibels (`SetFloat("MusicVolume", -6)`).
#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name = "Mixer");

    const std::string& Name() const { return name; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups.front(); }
    // A new group under `parent` (the master group when empty).
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& groupName,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    // Groups whose name or path ("Master/Sfx") equals `subPath`, in creation order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    // The first of those, or null; allocates nothing, so it suits a sound played every frame.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view subPath) const;

    // Names `group`'s volume as a parameter.
    void ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group);
    // False when no parameter has this name. The value is kept as given; the sound is silent
    // from -80 dB down.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

private:
    std::string name;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposed;
};

} // namespace engine
