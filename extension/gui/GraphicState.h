// The two looks a screen animates between.
#pragma once

namespace KeloExtension::Animation {

enum class GraphicState { Visible = 0, Hidden = 1 };

} // namespace KeloExtension::Animation
