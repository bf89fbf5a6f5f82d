// Seeds: content/Fonts/*.ttf
//
// A font file as a mod or a broken download may hand it over: it is baked into an atlas and text
// is laid out with it, or it is refused with a reason; never a crash.
#include "FuzzSupport.h"

#include "engine/render/Font.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One file for the whole run, written anew for each input and removed at the end.
const std::string* fontPath = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fontPath = new std::string(
        (std::filesystem::temp_directory_path() / ("skyclimb_fuzz_font_" + std::to_string(getpid()) + ".ttf")).string());
    std::atexit([] { std::filesystem::remove(*fontPath); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    std::ofstream(*fontPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Small, so that a run tries many fonts; the outlines are read the same at any height.
    std::string error;
    if (const auto font = engine::Font::Load(*fontPath, 12, &error)) {
        engine::Vector2 laidOut;
        font->Layout("Skyclimb 0123 \xC3\xA9\xC3\x9F?\n!", engine::TextAlignment::Center, laidOut);
    }
    return 0;
}
