// The browser's sound card for the audio system: a Web Audio context whose script processor asks
// the mixer for each block of stereo frames. Browsers start audio only after the player touches,
// clicks or types, so the context resumes on the first such gesture.
#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>

#include <mutex>
#include <vector>

namespace {
constexpr int BlockFrames = 2048;
std::vector<float> block(size_t(BlockFrames) * 2);
} // namespace

// Called by the page's audio callback: fills the block with `frames` mixed stereo frames.
extern "C" EMSCRIPTEN_KEEPALIVE float* SkyclimbMixAudio(int frames) {
    if (frames > BlockFrames) frames = BlockFrames;
    engine::AudioSystem::Get().Mix(block.data(), frames);
    return block.data();
}

// The sample rate of the page's audio context, or 0 when the browser has no Web Audio.
EM_JS(int, skyclimb_open_web_audio, (int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const node = context.createScriptProcessor(blockFrames, 0, 2);
    // The blocks played and the loudest sample so far, which the page's tests read to hear the game.
    const audio = { context: context, node: node, blocks: 0, loudest: 0 };
    node.onaudioprocess = (event) => {
        const output = event.outputBuffer;
        const frames = output.length;
        const at = _SkyclimbMixAudio(frames) >> 2;
        const left = output.getChannelData(0), right = output.getChannelData(1);
        let loudest = audio.loudest;
        for (let i = 0; i < frames; ++i) {
            const l = HEAPF32[at + 2 * i], r = HEAPF32[at + 2 * i + 1];
            left[i] = l;
            right[i] = r;
            loudest = Math.max(loudest, Math.abs(l), Math.abs(r));
        }
        audio.loudest = loudest;
        audio.blocks += 1;
    };
    node.connect(context.destination);
    const resume = () => { if (context.state !== 'running' && !Module.skyclimbAudioPaused) context.resume(); };
    for (const type of ['touchend', 'mousedown', 'keydown'])
        window.addEventListener(type, resume, { capture: true });
    Module.skyclimbAudio = audio;
    resume();
    return context.sampleRate | 0;
});

EM_JS(void, skyclimb_pause_web_audio, (int paused), {
    const audio = Module.skyclimbAudio;
    if (!audio) return;
    Module.skyclimbAudioPaused = !!paused;
    if (paused) audio.context.suspend();
    else audio.context.resume();
});

EM_JS(void, skyclimb_close_web_audio, (), {
    const audio = Module.skyclimbAudio;
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    Module.skyclimbAudio = null;
});

namespace engine {

bool AudioSystem::OpenDevice() {
    if (device) return true;
    const int rate = skyclimb_open_web_audio(BlockFrames);
    if (rate <= 0) {
        Log::Warning("[Audio] this browser has no Web Audio; playing silently");
        return false;
    }
    std::lock_guard lock(mutex);
    SetOutputRateLocked(rate);
    device = 1;
    return true;
}

void AudioSystem::CloseDevice() {
    if (!device) return;
    skyclimb_close_web_audio();
    device = 0;
}

void AudioSystem::PauseDevice(bool paused) {
    if (device) skyclimb_pause_web_audio(paused ? 1 : 0);
}

} // namespace engine
