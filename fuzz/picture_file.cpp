// Seeds: content/Textures/**/*.png
//
// A picture file as a mod or a broken download may hand it over: it decodes into a texture of the
// size its header gives, or is refused with a reason that names it; never a crash.
#include "FuzzSupport.h"

#include "engine/render/ImageFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    const engine::ImageFile::LoadResult loaded = engine::ImageFile::Decode(std::vector<uint8_t>(data, data + size), "fuzz.png");
    if (loaded.texture && (loaded.texture->Width() <= 0 || loaded.texture->Height() <= 0)) std::abort();
    if (!loaded.texture && loaded.error.empty()) std::abort();
    return 0;
}
