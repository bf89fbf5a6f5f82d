// Builds handles from pool slots, for the tween module's own factories.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

struct TweenAccess {
    static Tween Make(uint32_t slot, uint32_t generation) { return Tween(slot, generation); }
    static Sequence MakeSequence(uint32_t slot, uint32_t generation) { return Sequence(slot, generation); }
};

} // namespace engine::tween
