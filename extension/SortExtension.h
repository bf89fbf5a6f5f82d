// Lines up the children of an object at even spacing along one axis, starting at the parent
// (`First`), centred on it (`Middle`) or ending at it (`Last`).
#pragma once

#include "extension/SortAnchor.h"

#include "engine/core/Transform.h"

#include <functional>

namespace KeloExtension::SortExtension {

// Calls `callback(child, position)` for each child in order, at start, start + distance, ...
void Sort(engine::Transform& tranform, SortAnchor mode, float distance,
          const std::function<void(engine::Transform& child, float position)>& callback);
// 0 for First, (1 - totalChildCount) * distance for Last, half of that for Middle.
float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance);
// Set each child's local x, y or z; the other two coordinates stay.
void SortChildByX(engine::Transform& target, SortAnchor mode, float distance);
void SortChildByY(engine::Transform& target, SortAnchor mode, float distance);
void SortChildByZ(engine::Transform& target, SortAnchor mode, float distance);

} // namespace KeloExtension::SortExtension
