/*
 * Turns an encoded picture into an RGBA8 texture in steps that each end in a result holding a
 * reason on failure. Load only gathers the file's bytes and passes them to Decode, which checks
 * the length, then the header's dimensions, and only then decodes pixels. Nothing is thrown for a
 * bad picture; callers look at the texture pointer or the error text.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

ImageFile::LoadResult ImageFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot open the file (missing or unreadable)"};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {nullptr, path + ": cannot read the file"};
    return Decode(bytes, path);
}

ImageFile::LoadResult ImageFile::Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    // stb takes an int length; anything that large is far beyond MaxSide anyway.
    if (bytes.empty()) return {nullptr, name + ": not an image (the file is empty)"};
    // Checked before the cast below, which would otherwise turn a larger size into a wrong length.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return {nullptr, name + ": the file is too large"};
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first, so that a huge picture is refused without allocating its pixels.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, name + ": not an image (" + std::string(stbi_failure_reason()) + ")"};
    // This bounds the decoded size too: 4096 x 4096 x 4 bytes is 64 MiB at most.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return {nullptr, name + ": the image is " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels, larger than " + std::to_string(MaxSide) + "x" + std::to_string(MaxSide)};
    // stb keeps this flag between calls, so it is set each time to keep rows running from the top
    // whatever other code chose.
    stbi_set_flip_vertically_on_load(0);
    // The final 4 forces RGBA output; `channels` still reports the file's own count, so the size
    // below uses 4 instead.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, name + ": cannot decode the image (" + std::string(stbi_failure_reason()) + ")"};
    // The pixels are copied into a vector because stb's buffer has to go back through
    // stbi_image_free.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return {Texture::Create2D(width, height, std::move(rgba), name), {}};
}

} // namespace engine
