// Plays one tween state: reads its start values, moves it to a point of its timeline (loops,
// yoyo, easing, sequences and their children) and fires its callbacks. Internal to the module.
#pragma once

#include "engine/tween/TweenData.h"

namespace engine::tween::detail {

class TweenPlayer {
public:
    // Seconds of all loops, without the delay; infinite for an endless loop.
    static double Total(const TweenData& t);
    // Reads the start values and runs `OnStart`. False if the tween ended meanwhile.
    static bool Startup(TweenData& t);
    // Moves to `position` seconds after the delay, clamped to the timeline. False once the
    // tween has been killed (by a callback, or because its target is gone).
    static bool Goto(TweenData& t, double position);

private:
    static bool Render(TweenData& t, int cycle, double cyclePosition);
    static bool RenderTimeline(TweenData& t, double to, bool rewind);
    static bool Apply(TweenData& t, float eased);
    static bool ApplyPath(TweenData& t, float eased);
    static int CycleOf(const TweenData& t, double position);
    static void LoseTarget(TweenData& t);
};

} // namespace engine::tween::detail
