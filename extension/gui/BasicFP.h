// The plain follow point: a marker of the basic follower type.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/TransformFollowerUI.h"
#include "extension/gui/UIFollowPoint.h"

namespace KeloExtension::GUI {

class BasicFP : public UIFollowPoint<TransformFollowerUI> {};
ENGINE_SERIALIZABLE(BasicFP);

} // namespace KeloExtension::GUI
