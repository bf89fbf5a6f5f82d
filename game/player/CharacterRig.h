// The character model built from primitives: a rig of named bones (hips, spine, head, arms, legs)
// with its animation state machine, IK solver and the model components, ready to be used as the
// template of a skin. Its clips are poses authored as key tables in CharacterRig.cpp.
#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace engine {
class GameObject;
struct AnimatorController;
}
class CharacterModelC;

namespace CharacterRig {

// The state machine every character model shares: states per vehicle type and animation state,
// the landing and the climb (whose clip raises "climb" at 40% of its length).
std::shared_ptr<const engine::AnimatorController> Controller();

// A model of the given body colour, inactive (a template) unless `active`.
CharacterModelC* Build(const engine::Color& body, bool active = false);

} // namespace CharacterRig
