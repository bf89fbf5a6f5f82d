// Helpers over lists of audio items.
#pragma once

#include "extension/audio/AudioItem.h"

#include <vector>

namespace KeloExtension::Audio {

class AudioExtension {
public:
    // Hands every item back to the audio manager, then empties the list.
    static void Recyle(std::vector<engine::Ref<AudioItem>>& items) {
        for (const engine::Ref<AudioItem>& item : items)
            if (item) item->Recyle();
        items.clear();
    }
};

} // namespace KeloExtension::Audio
