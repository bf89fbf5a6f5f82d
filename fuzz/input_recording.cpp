// Seeds: tests/fixtures/input/*.txt
//
// An input recording file: it either loads or is refused with a reason; one that loads writes back
// to the same recording and replays through the engine's frames.
#include "FuzzSupport.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::InputRecording::LoadResult loaded = engine::InputRecording::FromText(text, "fuzz");
    if (!loaded.recording) {
        if (loaded.error.empty()) std::abort();
        return 0;
    }
    engine::InputRecording::LoadResult again = engine::InputRecording::FromText(loaded.recording->ToText(), "again");
    if (!again.recording || !(*again.recording == *loaded.recording)) std::abort();

    fuzzsupport::FreshEngine fresh;
    engine::Input::StartReplay(std::move(*loaded.recording));
    // A long recording replays its first frames only: each input runs in a bounded time.
    for (int frame = 0; frame < 50; ++frame) {
        std::optional<float> dt = engine::Input::NextReplayDeltaTime();
        if (!dt) break;
        engine::Application::Instance().Step(*dt);
    }
    return 0;
}
