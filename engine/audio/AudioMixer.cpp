/*
 * Keeps the groups in a flat list in creation order, while the tree itself lives in their parent
 * pointers. Create puts the root in first and Master reads the front of the list, so a mixer has
 * to come from Create before it is used. Parameters map a name to a group whose own volume
 * SetFloat and GetFloat then reach.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name = std::move(name);
    mixer->groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::make_shared<AudioMixerGroup>(groupName, parent ? std::move(parent) : Master());
    groups.push_back(group);
    return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& g : groups)
        if (g->HasNameOrPath(subPath)) found.push_back(g);
    return found;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view subPath) const {
    // Names may repeat, and the earliest group wins; a full path such as "Master/Sfx" tells apart
    // groups with different parents.
    for (const auto& g : groups)
        if (g->HasNameOrPath(subPath)) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group) {
    // Exposing a name again redirects it to the new group.
    exposed[parameter] = std::move(group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto it = exposed.find(parameter);
    if (it == exposed.end()) return false;
    it->second->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    auto it = exposed.find(parameter);
    if (it == exposed.end()) return false;
    db = it->second->VolumeDb();
    return true;
}

} // namespace engine
