/*
 * Opens the fonts a font set names and picks one for each character. `Default` copies the loaded
 * asset, opens the copy's fonts and remembers the result by content folder. `Open` fills `fonts`
 * and `serves` in step, so one index means the same font in both, with the primary at 0. `Choose`,
 * `MadeFor` and `OwnFont` then work from those lists, and `Choose` needs a successful `Open`
 * because it reads `fonts[0]` untested.
 */
#include "engine/text/FontSet.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <hb.h>

#include <algorithm>

namespace engine {
namespace {

const std::vector<std::string> kFontFiles = {".ttf", ".otf"};

// Every set asked for so far, a miss included, so a missing font is reported once per folder.
struct Opened {
    std::string folder;
    std::shared_ptr<const FontSet> set;
};
std::vector<Opened>& OpenedSets() {
    static std::vector<Opened> sets;
    return sets;
}

uint32_t ScriptOf(const std::string& code) { return hb_script_from_string(code.c_str(), static_cast<int>(code.size())); }

// "pt" serves "pt-BR"; "zh-Hans" serves "zh-Hans" only.
bool ServesLanguage(const std::vector<std::string>& languages, std::string_view language) {
    if (languages.empty()) return true;
    // The hyphen must follow directly, so "pt" does not serve a longer code that merely starts
    // with the same letters. Case counts.
    for (const std::string& l : languages)
        if (language == l || (language.size() > l.size() && language.substr(0, l.size()) == l && language[l.size()] == '-'))
            return true;
    return false;
}

} // namespace

std::shared_ptr<const FontSet> FontSet::Default() {
    const std::string& folder = Resources::ContentFolder();
    for (const Opened& o : OpenedSets())
        if (o.folder == folder) return o.set;
    std::shared_ptr<FontSet> set;
    if (const FontSet* asset = Resources::Load<FontSet>(Path)) {
        // The asset itself is const, so the fonts are opened in a copy.
        set = std::make_shared<FontSet>(*asset);
        std::string error;
        if (!set->Open(folder, error)) {
            Log::Error("Fonts: " + error);
            set.reset();
        }
    } else {
        Log::Error(std::string("Fonts: no font set at ") + Path + " in " + folder);
    }
    // Reached after a failure too: the stored null stops later calls from trying, and logging,
    // again.
    OpenedSets().push_back({folder, set});
    return set;
}

bool FontSet::Open(const std::string& folder, std::string& error) {
    fonts.clear();
    serves.clear();
    auto open = [&](const ResourcePath& path, std::string& why) -> std::shared_ptr<Font> {
        const std::string file = Resources::LocateFile(folder, path.path, kFontFiles, why);
        if (file.empty()) {
            if (why.empty()) why = "no font file " + path.path + ".ttf or .otf in " + folder;
            return nullptr;
        }
        return Font::Load(file, why);
    };
    std::shared_ptr<Font> first = open(primary, error);
    if (!first) return false;
    fonts.push_back(std::move(first));
    // An empty entry for the primary keeps `serves` aligned with `fonts`.
    serves.emplace_back();
    for (const FontFallback& fallback : fallbacks) {
        std::string why;
        std::shared_ptr<Font> font = open(fallback.font, why);
        if (!font) {
            Log::Error("Fonts: " + why);
            // Nothing is added to either list, so a font's index can be lower than its fallback's
            // place in `fallbacks` plus one.
            continue;
        }
        // The same file for several scripts is opened once.
        auto same = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f->Path() == font->Path(); });
        // The copy just loaded is dropped for the earlier one, so both entries share a font id and
        // with it their glyphs in the atlas. The entry keeps its own index, scripts and languages.
        if (same != fonts.end()) font = *same;
        Serves s;
        for (const std::string& script : fallback.scripts) s.scripts.push_back(ScriptOf(script));
        s.languages = fallback.languages;
        fonts.push_back(std::move(font));
        serves.push_back(std::move(s));
    }
    return true;
}

size_t FontSet::Choose(uint32_t codepoint, uint32_t script, std::string_view language, size_t current) const {
    const bool common = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    // Keeps a space or digit in the font of the text around it, so that it does not split a run.
    if (common && current < fonts.size() && fonts[current]->HasGlyph(codepoint)) return current;
    if (!common)
        for (size_t i = 1; i < fonts.size(); ++i)
            if (MadeFor(i, script, language) && fonts[i]->HasGlyph(codepoint)) return i;
    if (fonts[0]->HasGlyph(codepoint)) return 0;
    for (size_t i = 1; i < fonts.size(); ++i)
        if (fonts[i]->HasGlyph(codepoint)) return i;
    // No font has the character, so the surrounding font is kept; the range test makes the result
    // a valid index even when `current` is not.
    return current < fonts.size() ? current : 0;
}

bool FontSet::MadeFor(size_t index, uint32_t script, std::string_view language) const {
    if (index == 0 || index >= serves.size()) return false;
    const Serves& s = serves[index];
    return std::find(s.scripts.begin(), s.scripts.end(), script) != s.scripts.end() && ServesLanguage(s.languages, language);
}

size_t FontSet::OwnFont(uint32_t script, std::string_view language) const {
    // Fallbacks that list no languages are passed over, although `MadeFor` accepts them for every
    // language. The search starts at 1, which leaves 0 free to mean none.
    for (size_t i = 1; i < serves.size(); ++i)
        if (!serves[i].languages.empty() && MadeFor(i, script, language)) return i;
    return 0;
}

// Each problem is reported and the checks go on, so one load can show several mistakes.
void FontSet::Validate(LoadContext& context) const {
    if (primary.IsEmpty()) context.Error("a font set needs a primary font");
    for (size_t i = 0; i < fallbacks.size(); ++i) {
        LoadContext::Scope at(context, "fallbacks");
        LoadContext::Scope item(context, i);
        if (fallbacks[i].font.IsEmpty()) context.Error("a fallback needs a font");
        for (const std::string& script : fallbacks[i].scripts)
            if (script.size() != 4 || hb_script_from_string(script.c_str(), 4) == HB_SCRIPT_UNKNOWN)
                context.Error("'" + script + "' is not a script code (four letters, such as Hani or Arab)");
    }
}

} // namespace engine
