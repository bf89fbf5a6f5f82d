/*
 * Turns UTF-8 text into placed glyphs. Build splits it at '\n' and hands each paragraph to
 * LayParagraph, which settles scripts, directions and fonts, shapes the runs and measures lines in
 * reading order; PlaceLine then puts a line's runs in visual order and appends its glyphs. The
 * per-paragraph arrays are indexed by position in `codepoints`, and HarfBuzz's clusters use the
 * same index, which is what ties glyphs back to characters. Quads comes after Build and turns the
 * stored glyphs into atlas rectangles.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"

#include <hb.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Decodes one character and moves `i` past it, by at least one byte, so a caller's loop ends on
// malformed input too. "é" is C3 A9: C3 & 0x1F is 3, and 3 << 6 | 0x29 is U+00E9.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0) return 0xFFFD;
    uint32_t cp = b & (0x3F >> extra);
    while (extra-- > 0) {
        // The offending byte is not consumed: it starts the next character, so a cut sequence
        // cannot swallow what follows it.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

bool IsCommon(uint32_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// ASCII digits and the two Arabic sets, U+0660 and U+06F0 onwards.
bool IsDigit(uint32_t cp) { return (cp >= '0' && cp <= '9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9); }

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == 0x3000 || cp == '\t'; }

// Text written without spaces, which may break between any two characters.
bool BreaksAnywhere(uint32_t cp, uint32_t script) {
    // The two ranges take in CJK punctuation and fullwidth forms, whose script may be common and
    // would fail the script tests.
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Marks that stay with the character before them, and openers that stay with the one after.
bool NoBreakBefore(uint32_t cp) {
    static constexpr char32_t closers[] = U",.!?:;%)]}\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F"
                                          U"\u3011\u3015\u3009\u300B\u30FC\u30FB\u3005\u2026\u3063\u30C3\u3083\u3085\u3087"
                                          U"\u30E3\u30E5\u30E7\u3041\u3043\u3045\u3047\u3049\u30A1\u30A3\u30A5\u30A7\u30A9";
    // `- 1` leaves out the literal's closing zero, which would otherwise match U+0000.
    return std::char_traits<char32_t>::find(closers, std::size(closers) - 1, static_cast<char32_t>(cp)) != nullptr;
}
bool NoBreakAfter(uint32_t cp) {
    static constexpr char32_t openers[] = U"([{\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";
    return std::char_traits<char32_t>::find(openers, std::size(openers) - 1, static_cast<char32_t>(cp)) != nullptr;
}

enum : int { kNeutral = -1, kLeft = 0, kRight = 1 };

} // namespace

TextLayout::TextLayout() : buffer(hb_buffer_create()) {}
TextLayout::~TextLayout() {
    if (buffer) hb_buffer_destroy(buffer);
}
TextLayout::TextLayout(const TextLayout& other) : buffer(hb_buffer_create()) { *this = other; }
// The shaping buffer and the per-paragraph arrays are not copied: they hold nothing a finished
// layout needs, and Build refills them.
TextLayout& TextLayout::operator=(const TextLayout& other) {
    if (this == &other) return *this;
    glyphs = other.glyphs;
    lines = other.lines;
    size = other.size;
    emSize = other.emSize;
    ascent = other.ascent;
    lineHeight = other.lineHeight;
    rightToLeft = other.rightToLeft;
    brokeWords = other.brokeWords;
    return *this;
}

void TextLayout::Build(const FontSet& fonts, std::string_view text, const TextLayoutSettings& settings) {
    glyphs.clear();
    lines.clear();
    size = {0, 0};
    rightToLeft = false;
    brokeWords = false;
    if (!buffer) buffer = hb_buffer_create();
    const Font& primary = fonts.Primary();
    // The settings' size spans ascent to descent, and descent is negative. With ascent 1.0,
    // descent -0.25 and size 28, an em is 28 / 1.25 = 22.4 units.
    emSize = settings.size / (primary.Ascent() - primary.Descent());
    ascent = primary.Ascent() * emSize;
    lineHeight = (primary.Ascent() - primary.Descent() + primary.LineGap()) * emSize * settings.lineSpacing;
    float top = 0;
    size_t start = 0;
    // `<=` rather than `<` gives an empty text one line, and "a\n" a second, empty one.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        codepoints.clear();
        for (size_t i = start; i < end;) {
            const uint32_t cp = NextCodepoint(text, i);
            // Dropping '\r' makes "\r\n" end a line just as "\n" does.
            if (cp != '\r') codepoints.push_back(cp);
        }
        LayParagraph(fonts, settings, top);
        if (end >= text.size()) break;
        start = end + 1;
    }
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // Alignment waits until the widest line is known, and is relative to that line, not to the
    // wrap width. Beside a line of 100, one of 60 moves by 20 when centred and 40 when
    // right-aligned.
    if (settings.alignment != TextAlignment::Left)
        for (size_t l = 0; l < lines.size(); ++l) {
            const size_t to = l + 1 < lines.size() ? lines[l + 1].firstGlyph : glyphs.size();
            const float shift = (widest - lines[l].width) * (settings.alignment == TextAlignment::Center ? 0.5f : 1.0f);
            for (size_t g = lines[l].firstGlyph; g < to; ++g) glyphs[g].x += shift;
        }
    size = {widest, lineHeight * static_cast<float>(lines.size())};
}

void TextLayout::LayParagraph(const FontSet& fonts, const TextLayoutSettings& settings, float& top) {
    const size_t n = codepoints.size();
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scripts.assign(n, HB_SCRIPT_COMMON);
    fontOf.assign(n, 0);
    levels.assign(n, 0);
    advances.assign(n, 0.0f);
    clusterStart.assign(n, 0);
    shaped.clear();
    runs.clear();

    // Scripts, with the characters every script shares taking the script around them.
    uint32_t last = HB_SCRIPT_COMMON;
    // A shared character takes the script before it. Those that open the paragraph have none yet,
    // and the backward pass gives them the one after: "(" in "(abc" becomes Latin.
    for (size_t i = 0; i < n; ++i) {
        const uint32_t s = hb_unicode_script(unicode, codepoints[i]);
        if (!IsCommon(s)) last = s;
        scripts[i] = IsCommon(s) ? last : s;
    }
    for (size_t i = n; i > 0; --i)
        if (IsCommon(scripts[i - 1]) && i < n) scripts[i - 1] = scripts[i];

    // Directions: strong letters by their script, digits as a left-to-right island, and the
    // rest taking the direction around them, or the paragraph's where the two sides differ.
    std::vector<int>& kind = levels;
    int paragraph = kNeutral;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t own = hb_unicode_script(unicode, codepoints[i]);
        // Digits come first because ASCII ones are of the common script and would count as
        // neutral. They run left to right but do not set the paragraph's direction, so "12" before
        // a Hebrew word leaves the paragraph right-to-left.
        if (IsDigit(codepoints[i])) kind[i] = kLeft;
        else if (IsCommon(own)) kind[i] = kNeutral;
        else kind[i] = hb_script_get_horizontal_direction(static_cast<hb_script_t>(own)) == HB_DIRECTION_RTL ? kRight : kLeft;
        if (paragraph == kNeutral && kind[i] != kNeutral && !IsDigit(codepoints[i])) paragraph = kind[i];
    }
    if (paragraph == kNeutral) paragraph = kLeft;
    // No line exists yet only while the first paragraph is laid, so that one decides for the whole
    // text.
    if (lines.empty()) rightToLeft = paragraph == kRight;
    for (size_t i = 0; i < n;) {
        if (kind[i] != kNeutral) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && kind[j] == kNeutral) ++j;
        // The paragraph's own direction stands in beyond either end. A space between a Hebrew word
        // and a Latin one has differing sides and takes the paragraph's direction.
        const int before = i == 0 ? paragraph : kind[i - 1];
        const int after = j == n ? paragraph : kind[j];
        const int resolved = before == after ? before : paragraph;
        for (size_t k = i; k < j; ++k) kind[k] = resolved;
        i = j;
    }
    // Odd levels read right to left, even ones left to right. A left-to-right paragraph uses 0 and
    // 1, a right-to-left one 1 and 2, so a number inside Hebrew sits at 2.
    for (size_t i = 0; i < n; ++i) levels[i] = paragraph == kLeft ? (kind[i] == kRight ? 1 : 0) : (kind[i] == kRight ? 1 : 2);

    // Fonts, then runs of one font, script and direction.
    size_t current = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool shared = IsCommon(hb_unicode_script(unicode, codepoints[i]));
        // A shared character is asked for as common, not by the script it borrowed above, and the
        // previous character's font goes along with the request.
        current = fonts.Choose(codepoints[i], shared ? static_cast<uint32_t>(HB_SCRIPT_COMMON) : scripts[i], settings.language, current);
        fontOf[i] = static_cast<uint32_t>(current);
    }
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && fontOf[j] == fontOf[i] && scripts[j] == scripts[i] && levels[j] == levels[i]) ++j;
        // The glyph range stays 0, 0 until the run is shaped below.
        runs.push_back({i, j, 0, 0, fontOf[i], levels[i]});
        i = j;
    }
    hb_language_t language = hb_language_from_string(settings.language.data(), static_cast<int>(settings.language.size()));
    for (Run& run : runs) {
        Font& font = *fonts.Fonts()[run.font];
        hb_buffer_clear_contents(buffer);
        // HarfBuzz gets the whole paragraph with the run marked inside it, so it sees the letters
        // around the run when joining Arabic, and its clusters count from the paragraph's start.
        hb_buffer_add_codepoints(buffer, codepoints.data(), static_cast<int>(n), static_cast<unsigned>(run.first),
                                 static_cast<int>(run.end - run.first));
        hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, static_cast<hb_script_t>(scripts[run.first]));
        hb_buffer_set_language(buffer, language);
        hb_shape(font.Shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        // After shaping, `codepoint` holds a glyph index of the run's font, no longer a character.
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        const float scale = emSize / static_cast<float>(font.UnitsPerEm());
        run.firstGlyph = shaped.size();
        for (unsigned g = 0; g < count; ++g) {
            shaped.push_back({run.font, info[g].codepoint, info[g].cluster, static_cast<float>(pos[g].x_advance) * scale,
                              static_cast<float>(pos[g].x_offset) * scale, static_cast<float>(pos[g].y_offset) * scale});
            if (info[g].cluster < n) {
                // A cluster's whole advance goes to its first character. For an "fi" ligature at 4
                // and 5, character 5 keeps advance 0 and no cluster start, so a line cannot break
                // inside the ligature.
                advances[info[g].cluster] += static_cast<float>(pos[g].x_advance) * scale;
                clusterStart[info[g].cluster] = 1;
            }
        }
        run.glyphEnd = shaped.size();
    }

    // Lines: greedily as many characters as fit, broken at the last place one may break.
    lineRanges.clear();
    const float wrap = settings.wrapWidth;
    size_t lineStart = 0;
    // The second condition lets an empty paragraph in, to get its one empty line.
    while (lineStart < n || (lineStart == 0 && n == 0)) {
        if (n == 0) {
            lineRanges.emplace_back(0, 0);
            break;
        }
        float width = 0;
        size_t lastBreak = 0; // the character after the last place to break, 0 for none
        size_t i = lineStart;
        for (; i < n; ++i) {
            // A break may come after a space, or beside a character of a script written without
            // spaces, unless that would part a closer or an opener from its neighbour. It must
            // also fall on a cluster's start.
            const bool canBreakBefore = i > lineStart && clusterStart[i] &&
                                        (IsSpace(codepoints[i - 1]) ||
                                         ((BreaksAnywhere(codepoints[i - 1], scripts[i - 1]) ||
                                           BreaksAnywhere(codepoints[i], scripts[i])) &&
                                          !NoBreakBefore(codepoints[i]) && !NoBreakAfter(codepoints[i - 1]) &&
                                          !IsSpace(codepoints[i])));
            if (canBreakBefore) lastBreak = i;
            width += advances[i];
            // A space may pass the width, as PlaceLine trims it. `i > lineStart` keeps at least
            // one character on a line, without which a narrow width would loop forever.
            if (wrap > 0 && width > wrap && !IsSpace(codepoints[i]) && i > lineStart) {
                // Goes back to the last break. With advances of 10 and a width of 50, "aaa bbbb"
                // overflows at character 5 and breaks at 4. With no break behind it, the word
                // itself is cut, though not before the next cluster starts.
                if (lastBreak > lineStart) i = lastBreak;
                else if (!clusterStart[i]) continue;
                else brokeWords = true;
                break;
            }
        }
        lineRanges.emplace_back(lineStart, i);
        lineStart = i;
        while (lineStart < n && IsSpace(codepoints[lineStart]) && i < n) ++lineStart;
    }
    // `top` is the caller's, so the next paragraph carries on below these lines.
    for (const auto& [a, b] : lineRanges) {
        PlaceLine(a, b, top + ascent);
        top += lineHeight;
    }
}

void TextLayout::PlaceLine(size_t a, size_t b, float baseline) {
    // Spaces at the line's end take no room.
    while (b > a && IsSpace(codepoints[b - 1])) --b;
    slices.clear();
    for (const Run& run : runs) {
        // Cuts the run to the line's characters but keeps its full glyph range; the cluster test
        // further down picks out the glyphs that belong.
        const size_t from = std::max(a, run.first), to = std::min(b, run.end);
        if (from < to) slices.push_back({from, to, run.firstGlyph, run.glyphEnd, run.font, run.level});
    }
    // From the highest level down to the lowest odd one, every sequence at that level or above
    // turns round: the runs read in the order of the eye.
    int highest = 0, lowestOdd = 1000;
    for (const Run& s : slices) {
        highest = std::max(highest, s.level);
        if (s.level % 2) lowestOdd = std::min(lowestOdd, s.level);
    }
    // Runs A X Y B at levels 1 2 2 1 become A Y X B, then B X Y A: the whole is turned round while
    // X and Y keep their order. With no odd level, `lowestOdd` stays 1000 and nothing moves.
    for (int level = highest; level >= lowestOdd; --level)
        for (size_t i = 0; i < slices.size();) {
            if (slices[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < slices.size() && slices[j].level >= level) ++j;
            std::reverse(slices.begin() + static_cast<std::ptrdiff_t>(i), slices.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    const size_t first = glyphs.size();
    // HarfBuzz gives a right-to-left run's glyphs already in visual order, so the pen moves
    // rightwards for either direction.
    float pen = 0;
    for (const Run& s : slices)
        for (size_t g = s.firstGlyph; g < s.glyphEnd; ++g) {
            const Shaped& sh = shaped[g];
            if (sh.cluster < s.first || sh.cluster >= s.end) continue;
            // HarfBuzz's vertical offsets point up while y here points down, hence the minus.
            glyphs.push_back({sh.font, sh.glyph, pen + sh.offsetX, baseline - sh.offsetY});
            pen += sh.advance;
        }
    // The pen's end is the line's width, with trailing spaces already left out. An empty range
    // still adds a line, of width 0.
    lines.push_back({first, pen});
}

// `fonts` must be the set given to Build, since the glyphs hold indices into it.
void TextLayout::Quads(const FontSet& fonts, float pixelsPerUnit, std::vector<GlyphQuad>& out) const {
    out.clear();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const float step = GlyphAtlas::StepFor(emSize * pixelsPerUnit);
    // The step is in texels per em. An em of 20 units drawn at 2 pixels per unit asks for 40; at a
    // step of 40, a texel covers half a unit.
    const float unitsPerTexel = emSize / step;
    for (const LaidGlyph& g : glyphs) {
        const GlyphAtlas::Glyph& a = atlas.Find(*fonts.Fonts()[g.font], g.glyph, step);
        // A glyph with no picture, such as a space, has done its work by moving the pen and needs
        // no quad.
        if (a.width <= 0) continue;
        const float x0 = g.x + a.left * unitsPerTexel, y0 = g.y - a.top * unitsPerTexel;
        out.push_back({x0, y0, x0 + a.width * unitsPerTexel, y0 + a.height * unitsPerTexel, a.u0, a.v0, a.u1, a.v1, a.page});
    }
}

} // namespace engine
