// The animation state machine every character model shares, for a rig of named bones (hips, spine,
// head, arms, legs; the models are templates in content/Prefabs/Skins). Its clips are poses
// authored as key tables in CharacterRig.cpp.
#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace engine {
struct AnimatorController;
}

namespace CharacterRig {

// The resource path of the model worn before the saved skin is known.
inline constexpr const char* DefaultModelPath = "Prefabs/Skins/Climber";

// The state machine every character model shares: states per vehicle type and animation state,
// the landing and the climb (whose clip raises "climb" at 40% of its length).
std::shared_ptr<const engine::AnimatorController> Controller();

} // namespace CharacterRig
