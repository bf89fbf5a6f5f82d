/*
 * Overwrites each child's local position and angles: with stepHeight 0.2 and stepAngle 15, child 3
 * lands at height 0.6 and yaw 45.
 */
#include "game/level/SpiralSortC.h"

void SpiralSortC::Sort() {
    const auto& children = transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        float step = static_cast<float>(i);
        children[i]->SetLocalEulerAngles(engine::Vector3(0, stepAngle * step, 0));
        children[i]->SetLocalPosition(engine::Vector3(0, stepHeight * step, 0));
    }
}
