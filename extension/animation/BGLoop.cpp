/*
 * Starts one endless linear tween that moves the element's anchored position to minus its height.
 */
#include "extension/animation/BGLoop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void BGLoop::Start() {
    engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Read once, so a later resize does not change the scroll distance.
    float height = rect->Size().y;
    // From y = 0 with height 800, it runs to -800, then Restart jumps back to 0. The jump is
    // invisible only if the picture repeats at that height.
    scroll = tw::Tween::To([rect] { return rect->anchoredPosition; },
                           [rect](engine::Vector2 p) { rect->anchoredPosition = p; }, engine::Vector2(0, -height),
                           timeMove)
                 .SetTarget(*rect)
                 .SetEase(tw::Ease::Linear)
                 .SetLoops(-1, tw::LoopType::Restart)
                 .SetUpdate(tw::UpdateType::Unscaled);
}

} // namespace KeloExtension::Animation
