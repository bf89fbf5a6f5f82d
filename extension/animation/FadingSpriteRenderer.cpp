/*
 * Pulses a sprite's opacity between `fade` and `fadeFull`, leaving its other colour channels
 * alone. Play and Stop find the running sequence by the instance ID set on it.
 */
#include "extension/animation/FadingSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

namespace {
tw::Tween FadeTo(engine::SpriteRenderer* sr, float alpha, float seconds) {
    return tw::Tween::To([sr] { return sr->SpriteColor().a; },
                         [sr](float a) {
                             // The colour is read anew at each step, so a tint changed during the
                             // fade is kept.
                             engine::Color c = sr->SpriteColor();
                             c.a = a;
                             sr->SetSpriteColor(c);
                         },
                         alpha, seconds)
        .SetEase(tw::Ease::InOutSine)
        .SetTarget(*sr);
}
} // namespace

void FadingSpriteRenderer::Awake() {
    // A renderer that is already assigned takes precedence over the one on this object.
    if (!mainSR) mainSR = gameObject().GetComponent<engine::SpriteRenderer>();
}

void FadingSpriteRenderer::SetAlpha(float alpha) {
    if (!mainSR) return;
    engine::Color c = mainSR->SpriteColor();
    c.a = alpha;
    mainSR->SetSpriteColor(c);
}

void FadingSpriteRenderer::Play() {
    tw::Kill(GetInstanceID());
    if (!mainSR) return;
    // Each round ends at `fade`, so starting there makes the loops join smoothly.
    SetAlpha(fade);
    tw::Sequence::Create()
        .Append(FadeTo(mainSR.Get(), fadeFull, timeDo))
        .Append(FadeTo(mainSR.Get(), fade, timeDo2))
        .SetLoops(loop)
        .SetUpdate(tw::UpdateType::Unscaled)
        .SetId(GetInstanceID());
}

void FadingSpriteRenderer::Stop() {
    tw::Kill(GetInstanceID());
    // Ends at `fadeFull`, whatever point the pulse had reached.
    SetAlpha(fadeFull);
}

} // namespace KeloExtension::Animation
