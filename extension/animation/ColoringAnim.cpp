/*
 * Runs a coroutine that tweens to one colour after another, waiting for each tween to finish. Play
 * stops an earlier run first, so two never compete for the same colour.
 */
#include "extension/animation/ColoringAnim.h"

#include "engine/core/GameObject.h"

namespace KeloExtension::Animation {

namespace tw = engine::tween;

void ColoringAnim::Awake() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // The image is only looked up when there is no sprite renderer.
    if (!spriteRenderer) image = gameObject().GetComponent<engine::Image>();
}

void ColoringAnim::Play() {
    Stop();
    StartCoroutine(IEColoring());
}

void ColoringAnim::Stop() {
    // The tag contains the instance ID, so other components' colour tweens keep running.
    tw::Kill(Tag());
    StopAllCoroutines(); // its one routine; a clone's copied handle would name the original's

}

engine::Routine ColoringAnim::IEColoring() {
    if (!spriteRenderer && !image) co_return;
    for (;;) {
        for (size_t i = 0; i < colors.size(); ++i) {
            engine::Color target = colors[i];
            // Looked up again for every colour, so the routine ends once neither target is left.
            if (engine::SpriteRenderer* sr = spriteRenderer.Get()) {
                colorTween = tw::Tween::To([sr] { return sr->SpriteColor(); },
                                           [sr](engine::Color c) { sr->SetSpriteColor(c); }, target, timeDo)
                                 .SetTarget(*sr);
            } else if (engine::Image* img = image.Get()) {
                colorTween = tw::Tween::To([img] { return img->color; }, [img](engine::Color c) { img->color = c; },
                                           target, timeDo)
                                 .SetTarget(*img);
            } else {
                co_return;
            }
            colorTween.SetEase(tw::Ease::Linear).SetId(Tag());
            co_await colorTween;
        }
        // With an empty `colors` the inner loop never waits; without this line the outer loop
        // would spin without returning control.
        co_await engine::NextFrame();
    }
}

} // namespace KeloExtension::Animation
