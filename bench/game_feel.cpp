// The game's feel on the shipped game, headless, on its loaded first world: one frame in which a
// moment of play fires its cue (the pooled effect, the camera shake or kick, the character's
// squash) with the heap allocations a steady frame makes, once without the cues' sounds and once
// with them; and a frame that plays ten of the cues' sounds at once, with the allocations per sound.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameFeelC.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::array kCues{FeelCue::Footstep, FeelCue::Jump,       FeelCue::Land,   FeelCue::HardLanding,
                           FeelCue::Spring,   FeelCue::Bomb,       FeelCue::Coin,   FeelCue::Glass,
                           FeelCue::Checkpoint, FeelCue::Portal,   FeelCue::Lift,   FeelCue::Ship};

void Step() { engine::Application::Instance().Step(kFrame); }

void StartGame() {
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    GameScene::Load();
    while (!LandManagerC::Ins()->IsInitilized()) Step();
    for (int i = 0; i < 70; ++i) Step();
}

// Fires one cue per frame, in turn, near the player.
void MeasureCueFrames(benchmark::State& state) {
    GameFeelC* feel = GameFeelC::Ins();
    const engine::Vector3 at = feel->player->transform().Position() + engine::Vector3(1, 0, 2);
    size_t next = 0;
    auto frame = [&] {
        feel->Cue(kCues[next], at);
        next = (next + 1) % kCues.size();
        Step();
    };
    // Long enough for every effect's pool to hold as many copies as are ever alive at once.
    for (int i = 0; i < 600; ++i) frame();
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) frame();
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}

void BM_FrameWithAnEffectCue(benchmark::State& state) {
    StartGame();
    // The sounds apart: the effects, the camera and the character on their own.
    GameFeelConfigsC* configs = GameFeelC::Ins()->configs;
    for (FeelCue cue : kCues) const_cast<FeelCueSettings&>(configs->Of(cue)).sounds.clear();
    MeasureCueFrames(state);
}
BENCHMARK(BM_FrameWithAnEffectCue)->Unit(benchmark::kMicrosecond);

void BM_FrameWithACueAndItsSound(benchmark::State& state) {
    StartGame();
    MeasureCueFrames(state);
}
BENCHMARK(BM_FrameWithACueAndItsSound)->Unit(benchmark::kMicrosecond);

// The shipped cues' sounds, ten a frame in turn, each a one-shot on a recycled item.
void BM_FrameWithTenSounds(benchmark::State& state) {
    StartGame();
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (FeelCue cue : kCues)
        for (const auto& clip : GameFeelC::Ins()->configs->Of(cue).sounds) clips.push_back(clip);
    auto* audio = KeloExtension::Audio::AudioManager::Ins();
    size_t next = 0;
    auto frame = [&] {
        for (int i = 0; i < 10; ++i) audio->PlaySFX(clips[next++ % clips.size()]);
        Step();
    };
    for (int i = 0; i < 600; ++i) frame(); // as many items as are ever playing at once
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs_per_sound"] = static_cast<double>(benchsupport::Allocations() - before) /
                                         (10.0 * static_cast<double>(state.iterations()));
    state.counters["voices"] = engine::AudioSystem::Get().ActiveVoiceCount();
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWithTenSounds)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutCues(benchmark::State& state) {
    StartGame();
    for (int i = 0; i < 60; ++i) Step();
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) Step();
    benchsupport::ReportAllocations(state, before);
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWithoutCues)->Unit(benchmark::kMicrosecond);

} // namespace
