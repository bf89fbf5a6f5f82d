// Walks the colour of its sprite (or, without one, its user-interface image) through a list of
// colours, forever, on game time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "extension/animation/LoopingAnim.h"

#include <string>
#include <vector>

namespace KeloExtension::Animation {

class ColoringAnim : public LoopingAnim {
public:
    float timeDo = 1; // seconds per colour
    engine::tween::Ease ease = engine::tween::Ease::InOutSine; // kept for content; colours change linearly
    std::vector<engine::Color> colors;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;
    engine::tween::OwnedTween colorTween;

    void Awake() override;
    void Play() override;
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("timeDo", &ColoringAnim::timeDo).Range(0, engine::MaxContentSeconds).field("ease", &ColoringAnim::ease).field("colors", &ColoringAnim::colors);
    }

private:
    engine::Routine IEColoring();
    std::string Tag() const { return "ColoringAnim" + std::to_string(GetInstanceID()); }
};
ENGINE_SERIALIZABLE(ColoringAnim);

} // namespace KeloExtension::Animation
