// The character rig every skin shares: a model template with named bones (hips, spine, head, arms,
// legs; content/Prefabs/Skins) animated by one state machine, a content asset whose clips are in
// content/Animations/Character.
#pragma once

namespace CharacterRig {

// The resource path of the model worn before the saved skin is known.
inline constexpr const char* DefaultModelPath = "Prefabs/Skins/Climber";
// The resource path of the state machine the skins' animators name.
inline constexpr const char* ControllerPath = "Animations/Character";

} // namespace CharacterRig
