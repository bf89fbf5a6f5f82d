// skyclimb_fontsubset RECIPE CONTENT_DIR: cuts each fallback font of the content's font set
// (Fonts/FontSet.json) from its source font (a Debian Noto font, named in the recipe) down to the
// characters the string tables (Strings/*.json) draw from it, with HarfBuzz's subsetter, which
// keeps the glyphs those characters shape into (joined forms, ligatures). Each character goes
// to the font the game draws it with: the first fallback made for its script and the table's
// language, else the primary font, else any fallback that has it. Run it after changing a table.
#include <hb-subset.h>
#include <hb.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A missing file and malformed JSON both end in an exception, so callers use the result unchecked;
// main prints the message and exits with 1.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return json::parse(in);
}

// One fallback entry of the font set. `font` answers whether a character exists, `face` is what
// gets cut, and `used` collects characters from the string tables until the cutting starts.
struct Source {
    std::string output;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    std::vector<hb_script_t> scripts;
    std::vector<std::string> languages;
    std::set<uint32_t> used;
};

// The face takes its own reference to the blob and the font takes one to the face, so the blob can
// be released here at once. `index` picks a face inside a collection file. The caller gets the
// face through `faceOut` because subsetting works on a face, not a font.
hb_font_t* OpenFont(const std::string& path, unsigned index, hb_face_t** faceOut) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) throw std::runtime_error("cannot read font " + path);
    hb_face_t* face = hb_face_create(blob, index);
    hb_blob_destroy(blob);
    if (faceOut) *faceOut = face;
    return hb_font_create(face);
}

// Looks only at the font's character map, without shaping; the glyph id is thrown away.
bool Has(hb_font_t* font, uint32_t cp) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, cp, &glyph);
}

// An empty list serves every language. The added hyphen keeps the match to whole subtags: an entry
// "zh" serves "zh" and "zh-Hant" but not "zhx", while an entry "zh-Hant" does not serve plain
// "zh".
bool ServesLanguage(const std::vector<std::string>& languages, const std::string& language) {
    if (languages.empty()) return true;
    for (const std::string& l : languages)
        if (language == l || language.rfind(l + "-", 0) == 0) return true;
    return false;
}

// Decodes UTF-8 by the lead byte, which gives the number of bytes that follow. The bytes E2 82 AC
// give extra = 2 and a mask of 0x0F, so cp goes 0x2, 0x82, 0x20AC. Sequences are not validated
// here; the strings come from the JSON parser, which rejects invalid UTF-8.
std::vector<uint32_t> Codepoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<uint8_t>(s[i]);
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        ++i;
        while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Digits, punctuation and combining marks carry no script of their own, so they cannot choose a
// font; main sets them aside and places them after the letters around them.
bool IsCommon(hb_script_t s) { return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN; }

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skyclimb_fontsubset RECIPE CONTENT_DIR\n");
        return 2;
    }
    try {
        const fs::path content = argv[2];
        const json recipe = ReadJson(argv[1]);
        const json set = ReadJson(content / "Fonts/FontSet.json");
        // The primary font is cut too when the recipe has a source for it: to the blocks it keeps
        // for any text (the game's numbers and names), and whatever else the tables draw from it.
        const std::string primaryName = set["primary"];
        // Points into `recipe`, which is const and lives to the end of the block. It stays null
        // when the recipe does not list the primary font, and then that font is consulted but
        // never cut.
        const json* primaryRecipe = nullptr;
        for (const json& f : recipe["fonts"])
            if (f["output"] == primaryName) primaryRecipe = &f;
        hb_face_t* primaryFace = nullptr;
        hb_font_t* primary = OpenFont(primaryRecipe ? (*primaryRecipe)["source"].get<std::string>()
                                                    : (content / (primaryName + ".ttf")).string(),
                                      0, &primaryFace);
        // Ranges in "keep" include both ends: [48, 57] asks for the ten digits. Characters the
        // font lacks are left out, so the count printed at the end covers only what it can draw.
        std::set<uint32_t> primaryUsed;
        if (primaryRecipe)
            for (const json& range : (*primaryRecipe).value("keep", json::array()))
                for (uint32_t cp = range[0]; cp <= range[1].get<uint32_t>(); ++cp)
                    if (Has(primary, cp)) primaryUsed.insert(cp);
        std::map<std::string, json> sources;
        for (const json& f : recipe["fonts"]) sources[f["output"].get<std::string>()] = f;
        // Kept in the order of the font set, because the searches below take the first entry that
        // fits.
        std::vector<Source> fallbacks;
        for (const json& fb : set["fallbacks"]) {
            const std::string output = fb["font"];
            // A fallback without a source stops the run here, before any font file has been
            // touched.
            const auto found = sources.find(output);
            if (found == sources.end()) throw std::runtime_error("the recipe has no source for " + output);
            Source s;
            s.output = output;
            s.font = OpenFont(found->second["source"], found->second.value("face", 0u), &s.face);
            for (const json& script : fb["scripts"]) s.scripts.push_back(hb_script_from_string(script.get<std::string>().c_str(), -1));
            for (const json& l : fb.value("languages", json::array())) s.languages.push_back(l);
            fallbacks.push_back(std::move(s));
        }
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        // The order in which the directory is listed does not affect the fonts: each choice
        // depends only on one text and its table's language, and the sets only grow.
        for (const auto& entry : fs::directory_iterator(content / "Strings")) {
            const json table = ReadJson(entry.path());
            if (table.value("type", "") != "StringTable") continue;
            const std::string language = table["language"];
            std::vector<std::string> texts;
            // Only the values count towards the fonts; the keys are left out.
            for (const auto& [english, shown] : table["strings"].items()) texts.push_back(shown.get<std::string>());
            for (const std::string& text : texts) {
                const std::vector<uint32_t> cps = Codepoints(text);
                // Indexes of the fallbacks that draw something in this one text. It starts empty
                // for each text, so punctuation follows only the fonts it stands beside.
                std::set<size_t> usedHere;
                std::vector<uint32_t> common;
                for (uint32_t cp : cps) {
                    const hb_script_t script = hb_unicode_script(unicode, cp);
                    if (IsCommon(script)) {
                        common.push_back(cp);
                        continue;
                    }
                    // SIZE_MAX means no font yet, and both searches stop as soon as it changes.
                    // The first one needs script, language and character to fit together.
                    size_t chosen = SIZE_MAX;
                    for (size_t i = 0; i < fallbacks.size() && chosen == SIZE_MAX; ++i) {
                        const Source& s = fallbacks[i];
                        if (std::find(s.scripts.begin(), s.scripts.end(), script) != s.scripts.end() &&
                            ServesLanguage(s.languages, language) && Has(s.font, cp))
                            chosen = i;
                    }
                    // The primary comes before the looser search below, so a fallback made for
                    // another script or language is used only when the primary lacks the
                    // character.
                    if (chosen == SIZE_MAX && Has(primary, cp)) {
                        primaryUsed.insert(cp);
                        continue;
                    }
                    for (size_t i = 0; i < fallbacks.size() && chosen == SIZE_MAX; ++i)
                        if (Has(fallbacks[i].font, cp)) chosen = i;
                    if (chosen == SIZE_MAX) {
                        // A character no font has is reported and skipped; it does not change the
                        // exit code.
                        std::fprintf(stderr, "skyclimb_fontsubset: no font draws U+%04X of %s\n", cp, entry.path().filename().c_str());
                        continue;
                    }
                    fallbacks[chosen].used.insert(cp);
                    usedHere.insert(chosen);
                }
                // Punctuation and digits between them are drawn from the same font where it has them.
                for (size_t i : usedHere)
                    for (uint32_t cp : common)
                        if (Has(fallbacks[i].font, cp)) fallbacks[i].used.insert(cp);
                // The primary gets these characters even when fallbacks took them too, so a
                // character can end up in several fonts.
                for (uint32_t cp : common)
                    if (Has(primary, cp)) primaryUsed.insert(cp);
                // What the primary lacks goes to the first fallback that has it, whether or not
                // that fallback draws anything else in this text.
                for (uint32_t cp : common)
                    if (!Has(primary, cp))
                        for (Source& s : fallbacks)
                            if (Has(s.font, cp)) {
                                s.used.insert(cp);
                                break;
                            }
            }
        }
        // The primary joins the list only after the tables are read, since inserting at the front
        // shifts the indexes that `chosen` and `usedHere` hold. Its `font` stays null, which is
        // fine because the loop below needs only the face.
        if (primaryRecipe) {
            Source p;
            p.output = primaryName;
            p.face = primaryFace;
            p.used = primaryUsed;
            fallbacks.insert(fallbacks.begin(), std::move(p));
        }
        std::set<std::string> written;
        for (Source& s : fallbacks) {
            if (written.count(s.output)) continue;
            // Several entries of one font share its characters.
            std::set<uint32_t> all;
            // If two entries of one output used {A, B} and {B, C}, the file is cut once to {A, B,
            // C}, and the second entry is then skipped through `written`.
            for (const Source& other : fallbacks)
                if (other.output == s.output) all.insert(other.used.begin(), other.used.end());
            hb_subset_input_t* input = hb_subset_input_create_or_fail();
            // The set belongs to the input and is filled in place, so it is not destroyed
            // separately.
            hb_set_t* unicodes = hb_subset_input_unicode_set(input);
            for (uint32_t cp : all) hb_set_add(unicodes, cp);
            hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING);
            hb_face_t* cut = hb_subset_or_fail(s.face, input);
            hb_subset_input_destroy(input);
            if (!cut) throw std::runtime_error("HarfBuzz could not subset " + s.output);
            hb_blob_t* blob = hb_face_reference_blob(cut);
            unsigned length = 0;
            // The bytes belong to the blob, so it is released only after they have been written.
            const char* data = hb_blob_get_data(blob, &length);
            // CFF outlines make an OpenType file, TrueType ones a TrueType file.
            const bool cff = hb_face_reference_table(cut, HB_TAG('C', 'F', 'F', ' ')) != hb_blob_get_empty();
            const fs::path out = content / (s.output + (cff ? ".otf" : ".ttf"));
            // A source that changed its outline format would otherwise leave the earlier cut
            // beside the new one under the other extension. Removing a file that does not exist is
            // not an error.
            fs::remove(content / (s.output + (cff ? ".ttf" : ".otf")));
            std::ofstream(out, std::ios::binary).write(data, static_cast<std::streamsize>(length));
            std::printf("%s: %zu characters, %u bytes\n", out.string().c_str(), all.size(), length);
            hb_blob_destroy(blob);
            hb_face_destroy(cut);
            written.insert(s.output);
        }
    } catch (const std::exception& e) {
        // Fonts written before the failure stay on disk.
        std::fprintf(stderr, "skyclimb_fontsubset: %s\n", e.what());
        return 1;
    }
    return 0;
}
