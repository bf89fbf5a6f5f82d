// The base of the looping decorations: they play by themselves when they start, or each time
// they are enabled, and can be played and stopped from code.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"

namespace KeloExtension::Animation {

class LoopingAnim : public engine::Component {
public:
    bool autoPlay = true;
    bool startInEnable = false;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Start() override;
    void OnEnable() override;

    static void Describe(engine::FieldList& f) {
        f.field("autoPlay", &LoopingAnim::autoPlay).field("startInEnable", &LoopingAnim::startInEnable);
    }
};

} // namespace KeloExtension::Animation
