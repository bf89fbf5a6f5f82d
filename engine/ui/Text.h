// A string drawn in the UI: size in canvas units, colour, alignment within the rect, and wrapping
// at the rect's width or running over it. The text is kept in English, as the game writes it, and
// shown in the player's language (`Localization`); a pattern with places ({0}, {1}...) is
// translated and then filled. A text too large for its rect shrinks, down to `minFontScale` of
// its size, so that longer languages fit. The layout is kept until the text, its size, its rect's
// width or the language change, so drawing a settled text costs no shaping and no allocation.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/TextAnchor.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontSet;

// Holds a string and the settings for laying it out; the draw list reads them on each build and
// does the wrapping, alignment and clipping there. A changed field therefore needs no call to
// refresh it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

inline auto EnumNames(HorizontalWrapMode) {
    using M = HorizontalWrapMode;
    return std::array<std::pair<const char*, M>, 2>{{{"Wrap", M::Wrap}, {"Overflow", M::Overflow}}};
}
inline auto EnumNames(VerticalWrapMode) {
    using M = VerticalWrapMode;
    return std::array<std::pair<const char*, M>, 2>{{{"Truncate", M::Truncate}, {"Overflow", M::Overflow}}};
}

class Text : public Graphic {
public:
    static void Describe(engine::FieldList& f) {
        f.field("color", &Text::color).field("raycastTarget", &Text::raycastTarget).field("fontSize", &Text::fontSize).Range(0, 1000).field("alignment", &Text::alignment).field("horizontalOverflow", &Text::horizontalOverflow).field("verticalOverflow", &Text::verticalOverflow).field("lineSpacing", &Text::lineSpacing).Range(-100, 100).field("minFontScale", &Text::minFontScale).Range(0.1, 1).property("text", &Text::text, &Text::SetText).Shown();
    }

    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    float minFontScale = 0.6f;

    // Every text's size is multiplied by this (the player's larger-text setting); 1 by default.
    static float TextScale();
    static void SetTextScale(float scale);

    // The text in English (a pattern with its values filled in).
    const std::string& text() const { return content; }
    void SetText(std::string value);
    // A pattern ("Total time: {0}") shown translated, with its places filled by `values`, which
    // are translated too where the string table has them (a land's name).
    void SetPattern(std::string pattern, std::initializer_list<std::string> values);
    // What the string tables know this text by: its pattern, or the plain text.
    const std::string& Key() const { return pattern.empty() ? content : pattern; }
    // The text as the player reads it, in the shown language.
    const std::string& Shown() const;

    // The layout for a rect `boxWidth` x `boxHeight` canvas units (0 for no bound), in canvas
    // units at the size it is drawn (`DrawnSize`), made again only when something it depends on
    // changed. Null when there are no fonts.
    const TextLayout* LaidOut(const FontSet& fonts, float boxWidth, float boxHeight) const;
    // The size the last layout was made at: the font size, larger with larger text, smaller
    // where it had to shrink.
    float DrawnSize() const { return cache.drawnSize; }
    // Where the last drawing put the text's glyphs, in screen pixels; empty when nothing was drawn.
    const UIRect& DrawnBounds() const { return cache.drawnBounds; }
    void SetDrawnBounds(const UIRect& bounds) const { cache.drawnBounds = bounds; }

private:
    void Refill() const;

    std::string content;
    std::string pattern;             // empty for a plain text
    std::vector<std::string> values; // the pattern's
    uint64_t version = 1;

    struct Cache {
        uint64_t version = 0, generation = 0, fonts = 0;
        float boxWidth = -1, boxHeight = -1, scale = 0, fontSize = 0, lineSpacing = 0, minScale = 0;
        int alignment = -1, wrap = -1;
        uint64_t shownVersion = 0, shownGeneration = 0;
        std::string shown;
        float drawnSize = 0;
        UIRect drawnBounds;
        TextLayout layout;
    };
    mutable Cache cache;
};
ENGINE_SERIALIZABLE(Text);

} // namespace engine
