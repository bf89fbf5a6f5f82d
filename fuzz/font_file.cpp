// Seeds: content/Fonts/*.ttf
//
// A font file as a mod or a broken download may hand it over: text is shaped with it and its
// glyphs rasterised, or it is refused with a reason; never a crash.
#include "FuzzSupport.h"

#include "engine/text/Font.h"

#include <hb.h>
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
    if (const auto font = engine::Font::Load(*fontPath, error)) {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, "Skyclimb 0123 \xC3\xA9\xC3\x9F?!", -1, 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font->Shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        engine::FontFace::GlyphBitmap bitmap;
        for (unsigned i = 0; i < count; ++i) font->Render(info[i].codepoint, 12, bitmap);
        hb_buffer_destroy(buffer);
    }
    return 0;
}
