// Lets content name a sprite by its resource path ("Textures/UI/StarOn"): a field of type
// `std::shared_ptr<Sprite>` (or a list of them) is loaded with its template, and a missing or
// unreadable picture is a load error naming the file and the reason. `null` or "" is no sprite.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {

template <>
struct ContentReader<std::shared_ptr<Sprite>> {
    static void Read(std::shared_ptr<Sprite>& out, ContentNode v, LoadContext& c);
};

} // namespace engine
