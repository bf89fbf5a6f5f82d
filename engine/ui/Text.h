// A string drawn in the UI with one font: size in canvas units, colour, alignment within the
// rect, and wrapping at the rect's width or running over it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <utility>
#include <string>

namespace engine {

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
        // The string is stored under the key "text", although the member is `content`.
        f.field("color", &Text::color).field("raycastTarget", &Text::raycastTarget).field("fontSize", &Text::fontSize).Range(0, 1000).field("alignment", &Text::alignment).field("horizontalOverflow", &Text::horizontalOverflow).field("verticalOverflow", &Text::verticalOverflow).field("lineSpacing", &Text::lineSpacing).Range(-100, 100).field("text", &Text::content);
    }

    // In canvas units, multiplied by the rect's vertical scale when drawn; 0 or less draws
    // nothing.
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Wrap breaks only at spaces, so a single word wider than the rect still runs over.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate clips the drawn glyphs to the rect's screen box, which can cut through a line.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }

private:
    std::string content;
};
ENGINE_SERIALIZABLE(Text);

} // namespace engine
