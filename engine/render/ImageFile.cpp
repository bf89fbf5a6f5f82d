/*
 * Turns a PNG file, or its bytes in memory, into a texture. Load checks the size on disk, reads
 * the whole file and passes it to Decode, which checks signature, header and dimensions before it
 * allocates pixels. Expected failures return an error text and a null texture.
 */
#include "engine/render/ImageFile.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

ImageFile::LoadResult ImageFile::Load(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing.
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return {nullptr, path + ": cannot open the file (missing or unreadable)"};
    // A picture of MaxSide x MaxSide compresses to far less; more is not a picture of ours.
    if (size > MaxFileBytes)
        return {nullptr, path + ": the file is " + std::to_string(size >> 20) + " MB, larger than the " +
                             std::to_string(MaxFileBytes >> 20) + " MB a picture may be"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot open the file (missing or unreadable)"};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {nullptr, path + ": cannot read the file"};
    return Decode(bytes, path);
}

ImageFile::LoadResult ImageFile::Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (bytes.empty()) return {nullptr, name + ": not an image (the file is empty)"};
    // Only PNG is read, through libpng, which is made (and fuzzed) for files from anywhere.
    static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, so memcmp doesn't read past a short input.
    if (bytes.size() < sizeof Signature || std::memcmp(bytes.data(), Signature, sizeof Signature) != 0)
        return {nullptr, name + ": not an image (not a PNG file; pictures are PNG files)"};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The header first, so that a huge picture is refused without allocating its pixels.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {nullptr, name + ": not an image (" + std::string(image.message) + ")"};
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // The limit also bounds the buffer below: 4096 x 4096 x 4 bytes is 64 MB.
    if (image.width == 0 || image.height == 0 || image.width > MaxSide || image.height > MaxSide) {
        // A header read that succeeded leaves libpng holding memory, which must be freed when no
        // finish follows.
        png_image_free(&image);
        return {nullptr, name + ": the image is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                             " pixels, larger than " + std::to_string(MaxSide) + "x" + std::to_string(MaxSide)};
    }
    // Set before PNG_IMAGE_SIZE, which computes from it; libpng then converts grey, palette and
    // 16-bit pictures to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top first.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        return {nullptr, name + ": cannot decode the image (" + reason + ")"};
    }
    return {Texture::Create2D(width, height, std::move(rgba), name), {}};
}

} // namespace engine
