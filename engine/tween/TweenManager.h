// Runs every tween: the pool of tween states, the lists of running tweens and their update in
// the frame (physics-step tweens in the fixed step, the others after the routines). Registers
// itself with the application on first use and empties itself on the engine reset.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::tween {

class TweenManager : public FrameSystem {
public:
    static TweenManager& Instance();
    ~TweenManager() override;

    // Before the physics sync of the fixed step, so moved colliders are seen in the same step.
    int Order() const override { return -100; }
    const char* ProfileName() const override { return "Tweens"; }
    void FixedStep() override;
    void AfterRoutines() override;
    void Reset() override;

    // Running tweens that are not inside a sequence.
    int ActiveCount() const;

    // The pool, for the tween module's own use.
    uint32_t Allocate(detail::Kind kind);
    detail::TweenData* Get(uint32_t slot, uint32_t generation);
    detail::TweenData& At(uint32_t slot) { return chunks[slot / ChunkSize][slot % ChunkSize]; }
    void MoveToList(uint32_t slot, UpdateType from, UpdateType to);
    // Takes a root tween out of the update lists (it has joined a sequence).
    void Detach(uint32_t slot);

    void Kill(detail::TweenData& tween);
    void Complete(detail::TweenData& tween);
    // Advances a root tween; false once it has been killed or its target has gone.
    bool Advance(detail::TweenData& tween, float dt);
    // By target, else by tag; with neither, every tween.
    int KillMatching(const Object* target, std::string_view id, bool complete);
    int CompleteMatching(std::string_view id);
    bool IsTweening(const Object* target, std::string_view id) const;

private:
    TweenManager();
    void RunList(std::vector<uint32_t>& list, bool fixed);
    void Compact(std::vector<uint32_t>& list);
    void Recycle(uint32_t slot);
    static int ListOf(UpdateType type) { return type == UpdateType::Fixed ? 1 : 0; }

    // Slots live in fixed chunks: updates walk memory in order, and a slot never moves.
    static constexpr uint32_t ChunkSize = 512;
    std::vector<std::unique_ptr<detail::TweenData[]>> chunks;
    std::vector<std::unique_ptr<detail::TweenCold[]>> coldChunks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> lists[2]; // frame tweens (scaled and real time), physics-step tweens
    bool listDirty[2] = {false, false}; // a tween was killed since the list was last compacted
    uint64_t fixedFrame = 0;
    int fixedIndex = 0;             // fixed steps run so far in `fixedFrame`
};

} // namespace engine::tween
