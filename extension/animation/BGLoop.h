// A background that scrolls down by its own height and wraps, forever, on real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace KeloExtension::Animation {

class BGLoop : public engine::Component {
public:
    float timeMove = 10; // seconds per scroll of one height

    void Start() override;

    static void Describe(engine::FieldList& f) { f.field("timeMove", &BGLoop::timeMove).Range(0, engine::MaxContentSeconds); }

private:
    engine::tween::OwnedTween scroll;
};
ENGINE_SERIALIZABLE(BGLoop);

} // namespace KeloExtension::Animation
