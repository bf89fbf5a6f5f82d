// The game's fonts: a primary font and fallbacks, each serving some scripts (ISO 15924 codes such
// as "Hani", "Hira", "Arab") and, where a script is written differently from one language to the
// next, some languages: Chinese characters are drawn from the Japanese font in Japanese and from
// the Chinese font in Chinese. Content, at `Path`:
//
//   { "type": "FontSet", "primary": "Fonts/DejaVuSans",
//     "fallbacks": [ { "font": "Fonts/NotoSansJP", "scripts": ["Hira", "Kana", "Hani"], "languages": ["ja"] } ] }
//
// A character takes the first fallback made for its script and the shown language that has it,
// else the primary font, else any fallback that has it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFallback {
    ResourcePath font;
    std::vector<std::string> scripts;
    std::vector<std::string> languages; // none: every language

    static void Describe(FieldList& f) {
        f.field("font", &FontFallback::font).field("scripts", &FontFallback::scripts).field("languages", &FontFallback::languages);
    }
};

class FontSet : public DataAsset {
public:
    static constexpr const char* Path = "Fonts/FontSet";

    ResourcePath primary;
    std::vector<FontFallback> fallbacks;

    // The content's font set with its fonts opened, once per content folder; null (after one log
    // line) when it or its primary font cannot be had. A fallback that cannot be opened is left
    // out, with a log line.
    static std::shared_ptr<const FontSet> Default();

    // The fonts: 0 is the primary, then one per fallback that opened (in `fallbacks` order).
    const std::vector<std::shared_ptr<Font>>& Fonts() const { return fonts; }
    const Font& Primary() const { return *fonts.front(); }
    // The font (an index into `Fonts`) that draws `codepoint` of `script` (a HarfBuzz script tag)
    // in `language`; `current`, the font of the text around it, keeps characters common to every
    // script (spaces, digits, punctuation) when it has them.
    size_t Choose(uint32_t codepoint, uint32_t script, std::string_view language, size_t current) const;
    // Whether font `index` is a fallback made for `script` in `language` (or in every language).
    bool MadeFor(size_t index, uint32_t script, std::string_view language) const;
    // The first fallback made for `script` in `language` by name (the Japanese font for Chinese
    // characters in Japanese); 0 when none names the language.
    size_t OwnFont(uint32_t script, std::string_view language) const;

    // Opens the fonts from `folder`; false with the reason when the primary cannot be opened.
    bool Open(const std::string& folder, std::string& error);

    void Validate(LoadContext& context) const override;

    static void Describe(FieldList& f) { f.field("primary", &FontSet::primary).field("fallbacks", &FontSet::fallbacks); }

private:
    struct Serves {
        std::vector<uint32_t> scripts;
        std::vector<std::string> languages;
    };
    std::vector<std::shared_ptr<Font>> fonts;
    std::vector<Serves> serves; // per font; the primary's is empty
};
ENGINE_SERIALIZABLE(FontSet);

} // namespace engine
