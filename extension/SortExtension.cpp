#include "extension/SortExtension.h"

#include "extension/TransformExtension.h"

namespace KeloExtension::SortExtension {

void Sort(engine::Transform& tranform, SortAnchor mode, float distance,
          const std::function<void(engine::Transform& child, float position)>& callback) {
    // A copy, so that a callback that re-parents a child cannot disturb the walk.
    const std::vector<engine::Transform*> children = tranform.Children();
    const float start = GetStartPosBySortMode(mode, static_cast<int>(children.size()), distance);
    // Each position from its index, not by adding the step: sums of a float step drift.
    for (size_t i = 0; i < children.size(); ++i) callback(*children[i], start + static_cast<float>(i) * distance);
}

float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance) {
    switch (mode) {
    case SortAnchor::First: return 0;
    case SortAnchor::Middle: return static_cast<float>(1 - totalChildCount) * distance * 0.5f;
    case SortAnchor::Last: return static_cast<float>(1 - totalChildCount) * distance;
    }
    return 0;
}

void SortChildByX(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](engine::Transform& child, float p) { TransformExtension::SetLocalPositionX(child, p); });
}
void SortChildByY(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](engine::Transform& child, float p) { TransformExtension::SetLocalPositionY(child, p); });
}
void SortChildByZ(engine::Transform& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](engine::Transform& child, float p) { TransformExtension::SetLocalPositionZ(child, p); });
}

} // namespace KeloExtension::SortExtension
