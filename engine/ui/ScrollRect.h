// A scroll view: dragging moves `content` inside `viewport` (which clips it with a RectMask2D).
// Clamped movement keeps the content covering the viewport where it is large enough, and
// pinned to its top-left otherwise.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <utility>

namespace engine {

enum class MovementType { Unrestricted = 0, Clamped = 2 };

inline auto EnumNames(MovementType) {
    using E = MovementType;
    return std::array<std::pair<const char*, E>, 2>{{{"Unrestricted", E::Unrestricted}, {"Clamped", E::Clamped}}};
}

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(FieldList& f) {
        f.field("content", &ScrollRect::content)
            .field("viewport", &ScrollRect::viewport)
            .field("horizontal", &ScrollRect::horizontal)
            .field("vertical", &ScrollRect::vertical)
            .field("movementType", &ScrollRect::movementType);
    }

    Ref<RectTransform> content;
    // Its own rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Raised with the normalised position after every move.
    Event<Vector2> onValueChanged;

    // (0, 0) is the bottom-left end of the content, (1, 1) the top-right.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Awake() override;

private:
    RectTransform& View() const;
    void ClampContent();
    bool dragging = false;
};
ENGINE_SERIALIZABLE(ScrollRect);

} // namespace engine
