// Animates a loading label: the prefix followed by 0, 1, ... `loop` repeats of the pattern,
// one step per `time` seconds of real time ("Loading", "Loading.", "Loading..", ...).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "extension/animation/LoopingAnim.h"

#include <string>

namespace KeloExtension::Animation {

class LoadingTextAnim : public LoopingAnim {
public:
    engine::Ref<engine::Text> mainText; // the text on this object when left empty
    std::string prefix = "Loading";
    std::string parttern = ".";
    int loop = 3;
    float time = 0.5f;
    engine::Coroutine IEAnimation;

    void Awake() override;
    void Play() override;
    // Leaves the current text on screen.
    void Stop() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("mainText", &LoadingTextAnim::mainText)
            .field("prefix", &LoadingTextAnim::prefix)
            .field("parttern", &LoadingTextAnim::parttern)
            .field("loop", &LoadingTextAnim::loop).Range(0, 1000)
            .field("time", &LoadingTextAnim::time).Range(0, engine::MaxContentSeconds);
    }

private:
    engine::Routine IEAnimate();
};
ENGINE_SERIALIZABLE(LoadingTextAnim);

} // namespace KeloExtension::Animation
