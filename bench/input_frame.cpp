// The cost of the input's part of a frame with a busy player: a few keys, two fingers on the
// screen and the mouse, recorded as it goes.
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/input/Input.h"

#include <benchmark/benchmark.h>

static void InputFrame(benchmark::State& state) {
    engine::ResetEngine();
    engine::Input::StartRecording();
    int frame = 0;
    for (auto _ : state) {
        const bool down = (frame & 1) == 0;
        engine::Input::InjectKey(engine::Key::W, down);
        engine::Input::InjectKey(engine::Key::Space, !down);
        engine::Input::InjectTouch(0, down ? engine::TouchAction::Down : engine::TouchAction::Up, {100, 200});
        engine::Input::InjectTouch(1, engine::TouchAction::Move, {float(frame % 300), 50});
        engine::Input::InjectMouseMove({float(frame % 700), 10});
        engine::Application::Instance().Step(1.0f / 60.0f);
        ++frame;
        if (frame % 10000 == 0) engine::Input::StartRecording(); // keep the recording bounded
    }
    engine::Input::StopRecording();
    engine::ResetEngine();
}
BENCHMARK(InputFrame);
