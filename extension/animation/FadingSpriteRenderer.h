// Fades a sprite between two alphas, `loop` times (or forever), on real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class FadingSpriteRenderer : public LoopingAnim {
public:
    engine::Ref<engine::SpriteRenderer> mainSR; // the sprite on this object when left empty
    float timeDo = 1;
    float timeDo2 = 1;
    float fadeFull = 1;
    float fade = 0.5f;
    int loop = -1; // fade cycles; -1 for endless

    void Awake() override;
    void Play() override;
    // Back to `fadeFull`.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("mainSR", &FadingSpriteRenderer::mainSR)
            .field("timeDo", &FadingSpriteRenderer::timeDo).Range(0, engine::MaxContentSeconds)
            .field("timeDo2", &FadingSpriteRenderer::timeDo2).Range(0, engine::MaxContentSeconds)
            .field("fadeFull", &FadingSpriteRenderer::fadeFull).Range(0, 1)
            .field("fade", &FadingSpriteRenderer::fade).Range(0, 1)
            .field("loop", &FadingSpriteRenderer::loop).Range(-1, 1000000);
    }

private:
    void SetAlpha(float alpha);
};
ENGINE_SERIALIZABLE(FadingSpriteRenderer);

} // namespace KeloExtension::Animation
