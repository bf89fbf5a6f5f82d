/*
 * Fills a sequence's timeline, kept as a list of items with start and end times in the sequence's
 * cold data. The adding methods go through `Open`, which turns away a sequence that has started;
 * tweens then pass through `Place` and callbacks through `PlaceCallback`. Two cursors steer
 * placement: `sequenceEnd`, where appended items go, and `lastAppendStart`, where `Join` puts its
 * tween.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenAccess.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace engine::tween {

using detail::NoSlot;
using detail::SequenceItem;
using detail::TweenData;

namespace {

TweenData* Open(const TweenBase& seq) {
    TweenData* t = TweenManager::Instance().Get(seq.Slot(), seq.Generation());
    if (!t) return nullptr;
    if (t->started) {
        Log::Error("Tween: a sequence that has started cannot take more items");
        return nullptr;
    }
    return t;
}

// The end never moves back: an item ending at 1 s in a 3 s timeline leaves it at 3 s. It is summed
// as a double, and `duration` is its float copy.
void Extend(TweenData& seq, double end) {
    seq.cold->sequenceEnd = std::max(seq.cold->sequenceEnd, end);
    seq.duration = static_cast<float>(seq.cold->sequenceEnd);
}

bool Place(const TweenBase& seqHandle, double at, const TweenBase& tween) {
    TweenData* seq = Open(seqHandle);
    if (!seq) return false;
    TweenManager& manager = TweenManager::Instance();
    TweenData* child = manager.Get(tween.Slot(), tween.Generation());
    if (!child) return false;
    // Walks from the sequence up through its parents, since putting a sequence into itself or into
    // one it already holds would close a loop of parents.
    for (const TweenData* p = seq; p; p = p->parent == NoSlot ? nullptr : &manager.At(p->parent)) {
        if (p == child) {
            Log::Error("Tween: a sequence cannot hold itself");
            return false;
        }
    }
    if (child->parent != NoSlot || child->started) {
        Log::Error("Tween: only a new tween that is in no other sequence can join a sequence");
        return false;
    }
    // An endless child would have no end time to put on the timeline.
    if (child->loops < 0) {
        Log::Warning("Tween: an endless loop inside a sequence plays once");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning("Tween: a speed-based tween inside a sequence takes its speed as a duration");
        child->speedBased = false;
    }
    manager.Detach(tween.Slot());
    child->parent = seqHandle.Slot();
    // The delay becomes part of the start and is then cleared so it does not count twice: placed
    // at 2 with a delay of 0.5, the child starts at 2.5.
    double start = at + child->delay;
    child->delay = 0;
    SequenceItem item;
    item.start = start;
    item.end = start + detail::TweenPlayer::Total(*child);
    item.child = tween.Slot();
    seq->cold->items.push_back(item);
    // Kept without the delay, so a tween joined next starts at 2 in that example. `Insert` moves
    // this cursor too.
    seq->cold->lastAppendStart = at;
    Extend(*seq, item.end);
    return true;
}

void PlaceCallback(const TweenBase& seqHandle, double at, std::function<void()> fn) {
    TweenData* seq = Open(seqHandle);
    if (!seq) return;
    SequenceItem item;
    item.start = item.end = std::max(0.0, at);
    // The index must be taken before the push, while the size is still the new callback's
    // position.
    item.callback = static_cast<int>(seq->cold->callbacks.size());
    seq->cold->callbacks.push_back(std::move(fn));
    seq->cold->items.push_back(item);
    Extend(*seq, item.end);
}

} // namespace

Sequence Sequence::Create() {
    TweenManager& manager = TweenManager::Instance();
    uint32_t slot = manager.Allocate(detail::Kind::Sequence);
    TweenData& t = manager.At(slot);
    // The timeline must run at an even pace, or the children's own easing would be distorted.
    t.ease = Ease::Linear;
    return TweenAccess::MakeSequence(slot, t.generation);
}

Sequence Sequence::Append(TweenBase tween) {
    if (TweenData* seq = Open(*this)) Place(*this, seq->cold->sequenceEnd, tween);
    return *this;
}

Sequence Sequence::Join(TweenBase tween) {
    if (TweenData* seq = Open(*this)) Place(*this, seq->cold->lastAppendStart, tween);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenBase tween) {
    Place(*this, std::max(0.0f, atSeconds), tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    // No item is stored; only the end moves. `lastAppendStart` stays, so a `Join` after an
    // interval still starts with the last placed tween.
    if (TweenData* seq = Open(*this)) Extend(*seq, seq->cold->sequenceEnd + std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenData* seq = Open(*this)) PlaceCallback(*this, seq->cold->sequenceEnd, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    PlaceCallback(*this, atSeconds, std::move(fn));
    return *this;
}

} // namespace engine::tween
