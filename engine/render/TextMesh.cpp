/*
 * Keeps a list of the enabled texts, caches each one's layout in abstract units, and works out the
 * scale that brings it to world size. Size, width limit and anchor are applied after layout, so
 * changing them needs no new one.
 */
#include "engine/render/TextMesh.h"

#include "engine/text/FontSet.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<TextMesh*>& Registry() {
    static std::vector<TextMesh*> all;
    return all;
}
} // namespace

const std::vector<TextMesh*>& TextMesh::All() { return Registry(); }
void TextMesh::OnEnable() { Registry().push_back(this); }
void TextMesh::OnDisable() { std::erase(Registry(), this); }

const TextLayout& TextMesh::LaidOut(const FontSet& fonts) const {
    // `version` starts at 1 and `laidVersion` at 0, so the first call always builds.
    if (laidVersion == version && laidGeneration == Localization::Generation() && laidFonts == fonts.Primary().Id())
        return layout;
    laidVersion = version;
    laidGeneration = Localization::Generation();
    laidFonts = fonts.Primary().Id();
    TextLayoutSettings settings;
    settings.size = LayoutSize;
    settings.alignment = alignment;
    settings.language = Localization::Language();
    layout.Build(fonts, Localization::Translate(text), settings);
    return layout;
}

float TextMesh::WorldPerLayoutUnit(const TextLayout& layout) const {
    const Vector2 size = layout.Size();
    const float lines = std::max<float>(1, static_cast<float>(layout.LineCount()));
    if (size.y <= 0) return 0;
    const float k = characterSize / (size.y / lines);
    return maxWidth > 0 && size.x * k > maxWidth ? maxWidth / size.x : k;
}

} // namespace engine
