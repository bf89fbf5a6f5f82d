// The cost of mixing one device buffer (1024 stereo frames at 48 kHz, about 21 ms of sound) with a
// number of sound effects playing at once, resampled from 22.05 kHz and routed through a group,
// and of the master bus alone (headroom and limiter) on a buffer loud enough to be limited.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MasterBus.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

static void MixBuffer(benchmark::State& state) {
    engine::ResetEngine();
    std::vector<float> samples(22050 * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(float(i) * 0.05f);
    auto clip = engine::AudioClip::Create("tone", std::move(samples), 1, 22050);
    auto mixer = engine::AudioMixer::Create();
    auto sfx = mixer->AddGroup("Sfx");
    for (int i = 0; i < state.range(0); ++i) {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetOutputAudioMixerGroup(sfx);
        source->Play();
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        engine::AudioSystem::Get().Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " voices");
    engine::ResetEngine();
}
BENCHMARK(MixBuffer)->Arg(1)->Arg(8)->Arg(32);

static void MasterBusBuffer(benchmark::State& state) {
    engine::MasterBus bus;
    std::vector<float> loud(1024 * 2);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = 2.5f * std::sin(float(i) * 0.01f);
    std::vector<float> out(loud.size());
    for (auto _ : state) {
        out = loud;
        bus.Process(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MasterBusBuffer);
