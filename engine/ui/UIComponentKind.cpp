/*
 * Works out a component's UI kind bits by dynamic casts the first time its concrete type is seen,
 * then answers from a list keyed by type address. The caller's slot is filled on both paths, so
 * its next lookup of that type can skip this call.
 */
#include "engine/ui/UIComponentKind.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>

namespace engine {

uint16_t detail::FindUIKind(const Component& c, UIKindSlot& slot) {
    // A few dozen types ever meet a UI walk: a short list beats a hash.
    static std::vector<std::pair<const ComponentType*, uint16_t>> known;
    const ComponentType* type = &c.Type();
    for (const auto& [t, kind] : known)
        if (t == type) {
            // Two types sharing a slot evict each other; refilling it from the list costs a short
            // scan but no casts.
            slot = {t, kind};
            return kind;
        }
    // Bits add up along the class hierarchy: an Image is also a Graphic, giving 1 | 2 = 3. A type
    // matching nothing is stored as 0, so it is not cast again either.
    uint16_t kind = 0;
    if (dynamic_cast<const Graphic*>(&c)) kind |= IsGraphic;
    if (dynamic_cast<const Image*>(&c)) kind |= IsImage;
    if (dynamic_cast<const Text*>(&c)) kind |= IsText;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= IsGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) kind |= IsMask;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= IsRect;
    if (dynamic_cast<const Canvas*>(&c)) kind |= IsCanvas;
    if (dynamic_cast<const CanvasScaler*>(&c)) kind |= IsScaler;
    if (dynamic_cast<const ICanvasRaycastFilter*>(&c)) kind |= IsRaycastFilter;
    known.emplace_back(type, kind);
    slot = {type, kind};
    return kind;
}

} // namespace engine
