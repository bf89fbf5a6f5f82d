// A timeline of tweens, intervals and callbacks played as one tween: it loops, eases nothing
// itself, and is killed, completed and tagged like any other. Tweens placed in a sequence stop
// updating on their own and follow the sequence's clock: give them their ease, delay and loops
// first, and fill the sequence before its first update. Callbacks run when the timeline passes
// them, either way in a yoyo; when a restart loop rewinds the timeline nothing runs. If the target
// of any tween in it is destroyed, the whole sequence stops silently.
//
//   auto seq = tween::Sequence::Create();
//   seq.Append(tween::DOScale(t, 1.3f, 0.1f)).Append(tween::DOScale(t, 1.0f, 0.2f));
//   seq.AppendCallback([] { ... }).SetLoops(-1, tween::LoopType::Yoyo);
#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence Append(TweenBase tween);
    // At the same start as the last tween appended or joined.
    Sequence Join(TweenBase tween);
    // At `atSeconds` from the start of the timeline.
    Sequence Insert(float atSeconds, TweenBase tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> fn);
    Sequence InsertCallback(float atSeconds, std::function<void()> fn);

    operator Tween() const { return Tween(Slot(), Generation()); }

private:
    friend struct TweenAccess;
    using TweenSettings<Sequence>::TweenSettings;
};

using OwnedSequence = Owned<Sequence>;

} // namespace engine::tween
