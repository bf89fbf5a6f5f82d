// A reference to a non-JSON resource (a sprite, texture, sound or font) by its resource path,
// checked to exist when the content is loaded; the module that draws or plays it loads the file.
#pragma once

#include <string>

namespace engine {

struct ResourcePath {
    std::string path; // "Textures/Sky/Forest", without extension; empty for none

    bool IsEmpty() const { return path.empty(); }
    bool operator==(const ResourcePath&) const = default;
};

} // namespace engine
