/*
 * Keeps a UI text in English and derives from it, on demand, the translated string and then its
 * layout. Changing the text raises version, and a language change is noticed through the
 * generation of Localization; both are compared with what the cache last saw. Layout inputs that
 * are plain fields, such as fontSize, raise no counter and are compared by value instead. The text
 * scale is one setting shared by all texts.
 */
#include "engine/ui/Text.h"

#include "engine/core/EngineReset.h"
#include "engine/text/FontSet.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float& Scale() {
    static float scale = 1;
    return scale;
}

// Runs during static initialisation; the comma expression exists to give the hook's registration a
// value to store.
const bool resets = (AddResetHook([] { Scale() = 1; }), true);

// How much smaller each try at fitting a text is.
constexpr float kShrinkStep = 0.92f;

} // namespace

float Text::TextScale() { return Scale(); }
void Text::SetTextScale(float scale) { Scale() = std::clamp(scale, 0.5f, 3.0f); }

void Text::SetText(std::string value) {
    // Equal content is not enough when a pattern is set, since the pattern, not the filled text,
    // is the key for translation.
    if (pattern.empty() && value == content) return;
    pattern.clear();
    values.clear();
    content = std::move(value);
    ++version;
}

void Text::SetPattern(std::string p, std::initializer_list<std::string> v) {
    if (p == pattern && std::equal(values.begin(), values.end(), v.begin(), v.end())) return;
    pattern = std::move(p);
    values.assign(v.begin(), v.end());
    Localization::FormatEnglish(pattern, values, content);
    ++version;
}

void Text::Refill() const {
    if (cache.shownVersion == version && cache.shownGeneration == Localization::Generation()) return;
    cache.shownVersion = version;
    cache.shownGeneration = Localization::Generation();
    if (pattern.empty()) cache.shown.assign(Localization::Translate(content));
    else Localization::Format(pattern, values, cache.shown);
}

const std::string& Text::Shown() const {
    Refill();
    return cache.shown;
}

const TextLayout* Text::LaidOut(const FontSet& fonts, float boxWidth, float boxHeight) const {
    Refill();
    const float scale = TextScale();
    const int wrap = static_cast<int>(horizontalOverflow);
    Cache& c = cache;
    // A new input that affects the layout must be added both to this test and to the assignments
    // below, or stale layouts will be returned.
    if (c.version == version && c.generation == Localization::Generation() && c.fonts == fonts.Primary().Id() &&
        c.boxWidth == boxWidth && c.boxHeight == boxHeight && c.scale == scale && c.fontSize == static_cast<float>(fontSize) &&
        c.lineSpacing == lineSpacing && c.minScale == minFontScale && c.alignment == static_cast<int>(alignment) && c.wrap == wrap)
        return &c.layout;
    c.version = version;
    c.generation = Localization::Generation();
    c.fonts = fonts.Primary().Id();
    c.boxWidth = boxWidth;
    c.boxHeight = boxHeight;
    c.scale = scale;
    c.fontSize = static_cast<float>(fontSize);
    c.lineSpacing = lineSpacing;
    c.minScale = minFontScale;
    c.alignment = static_cast<int>(alignment);
    c.wrap = wrap;

    // The remainder picks the column, which relies on the anchors being numbered row by row from
    // left to right: 4 gives 1, the centre.
    const int column = static_cast<int>(alignment) % 3;
    TextLayoutSettings settings;
    settings.alignment = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
    settings.lineSpacing = lineSpacing;
    settings.language = Localization::Language();
    settings.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? boxWidth : 0;
    const float wanted = static_cast<float>(fontSize) * scale;
    // The smallest a text may shrink to: `minFontScale` of its size, and never below its size
    // without the larger-text setting.
    const float smallest = std::min(static_cast<float>(fontSize) * minFontScale, wanted);
    auto fits = [&](const TextLayout& l) {
        const Vector2 size = l.Size();
        const bool wide = boxWidth > 0 && size.x > boxWidth + 0.5f;
        const bool tall = boxHeight > 0 && size.y > boxHeight + 0.5f;
        // A wrapped text fits when its lines do and no word had to break inside itself.
        return !wide && !tall && !l.BrokeWords();
    };
    float size = wanted;
    // Sizes run 28, 25.76, 23.70 and so on, and max stops the last step at exactly the floor. The
    // layout built there is kept even if it still does not fit, so the loop always ends with a
    // usable result.
    for (;;) {
        settings.size = size;
        c.layout.Build(fonts, c.shown, settings);
        if (fits(c.layout) || size <= smallest) break;
        size = std::max(smallest, size * kShrinkStep);
    }
    c.drawnSize = size;
    // Points into the cache, so a later call with other inputs rebuilds the same object under the
    // caller.
    return &c.layout;
}

} // namespace engine
