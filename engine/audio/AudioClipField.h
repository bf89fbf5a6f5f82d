// Lets content name a sound clip by its resource path ("Sounds/jump"): a component field of type
// `std::shared_ptr<AudioClip>` (or a list of them) is loaded when its template is, and a missing
// or unreadable sound is a load error naming the file and the reason. Include this header where
// such a field is described.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

template <>
struct ContentReader<std::shared_ptr<AudioClip>> {
    static void Read(std::shared_ptr<AudioClip>& out, ContentNode v, LoadContext& c);
};

} // namespace engine
