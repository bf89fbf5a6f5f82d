// In the browser the device's language is the page's: navigator.language ("pt-BR").
#include "engine/platform/DeviceLanguage.h"

#include <emscripten/emscripten.h>

namespace {
// Writes the language tag (ASCII letters, digits and hyphens) into `out`, at most `size` - 1 of them.
EM_JS(void, skyclimb_page_language, (char* out, int size), {
    const language = (navigator.language || "").replace(/[^A-Za-z0-9-]/g, "").slice(0, size - 1);
    for (let i = 0; i < language.length; ++i) HEAPU8[out + i] = language.charCodeAt(i);
    HEAPU8[out + language.length] = 0;
});
} // namespace

namespace engine {

std::string DeviceLanguage::Get() {
    char text[64] = {};
    skyclimb_page_language(text, static_cast<int>(sizeof text));
    return text;
}

} // namespace engine
