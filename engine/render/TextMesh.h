// Text standing in the world: drawn in its object's local x-y plane, read from the side its
// forward axis points away from (a camera looking along the object's forward sees it unmirrored).
// Kept in English and shown in the player's language, as screen texts are; the layout is kept
// until the text or the language changes.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontSet;

inline auto EnumNames(TextAlignment) {
    return std::array<std::pair<const char*, TextAlignment>, 3>{
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}}};
}

class TextMesh : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) {
        if (value == text) return;
        text = std::move(value);
        ++version;
    }
    // The layout of the shown text, one line `LayoutSize` units from ascent to descent.
    static constexpr float LayoutSize = 64;
    const TextLayout& LaidOut(const FontSet& fonts) const;
    Color TextColor() const { return color; }
    void SetTextColor(const Color& value) { color = value; }
    // World height of one line of text at scale 1.
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value) { characterSize = value; }
    TextAnchor Anchor() const { return anchor; }
    void SetAnchor(TextAnchor value) { anchor = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) {
        alignment = value;
        ++version;
    }
    // The widest a line may stand, in world units at scale 1 (0: as wide as it is): a longer text,
    // as a translation may be, is drawn smaller, so that a sign stays clear of its neighbours.
    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float value) { maxWidth = value; }
    // World units per layout unit for this text's `layout`: one line `CharacterSize` tall, less
    // where the widest line would pass `MaxWidth`.
    float WorldPerLayoutUnit(const TextLayout& layout) const;
    // Turn to face the camera every frame instead of keeping the object's rotation.
    bool Billboard() const { return billboard; }
    void SetBillboard(bool value) { billboard = value; }

    static const std::vector<TextMesh*>& All();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.property("text", &TextMesh::Text, &TextMesh::SetText).Shown()
            .property("color", &TextMesh::TextColor, &TextMesh::SetTextColor)
            .property("characterSize", &TextMesh::CharacterSize, &TextMesh::SetCharacterSize).Range(0, engine::math::WorldExtent)
            .property("anchor", &TextMesh::Anchor, &TextMesh::SetAnchor)
            .property("alignment", &TextMesh::Alignment, &TextMesh::SetAlignment)
            .property("billboard", &TextMesh::Billboard, &TextMesh::SetBillboard)
            .property("maxWidth", &TextMesh::MaxWidth, &TextMesh::SetMaxWidth).Range(0, engine::math::WorldExtent);
    }

private:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool billboard = false;
    float maxWidth = 0;
    uint64_t version = 1;
    mutable uint64_t laidVersion = 0, laidGeneration = 0, laidFonts = 0;
    mutable TextLayout layout;
};

ENGINE_SERIALIZABLE(TextMesh);

} // namespace engine
