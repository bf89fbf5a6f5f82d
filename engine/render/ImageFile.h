// Reads PNG pictures into RGBA8 textures, rows from the top, through libpng. A file that is
// missing, not a PNG, damaged or too large comes back as a reason that names the file.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ImageFile {
public:
    // Pictures wider or taller than this are refused before they are decoded.
    static constexpr unsigned MaxSide = 4096;
    static constexpr size_t MaxFileBytes = 64u << 20;

    struct LoadResult {
        std::shared_ptr<Texture> texture; // none on failure
        std::string error;                // "<file>: <reason>" on failure
    };

    // The texture is named after the file.
    static LoadResult Load(const std::string& path);
    // Decodes a picture held in memory; `name` names it in the texture and in errors.
    static LoadResult Decode(const std::vector<uint8_t>& bytes, const std::string& name);
};

} // namespace engine
