/*
 * Snaps the object to the first point, then runs an endless path tween that reverses at each end,
 * so a `timeMove` of 3 gives a 6 second round trip. The points are read once, in Start; moving
 * them later does not change the route.
 */
#include "game/level/MoveObjectC.h"

#include "engine/tween/TransformTweens.h"
#include "extension/TransformExtension.h"

namespace tween = engine::tween;

void MoveObjectC::Start() {
    std::vector<engine::Vector3> path = KeloExtension::TransformExtension::ToVectors(points);
    if (path.empty()) return;
    transform().SetPosition(path[0]);
    moveTween = tween::DOPath(transform(), path, timeMove, tween::PathType::Linear)
                    .SetEase(tween::Ease::Linear)
                    .SetLoops(-1, tween::LoopType::Yoyo);
}
