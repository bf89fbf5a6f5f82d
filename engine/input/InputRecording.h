// The input of a run of frames: for each frame its real frame time and the events applied in it.
// Saved as a small text file so that a bug report can carry it and a test can replay it.
#pragma once

#include "engine/input/InputEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputRecording {
public:
    struct Frame {
        float deltaTime = 0;
        std::vector<InputEvent> events;
        bool operator==(const Frame&) const = default;
    };

    struct LoadResult;

    // The state held when recording began (keys and buttons down, fingers on the screen, stick).
    std::vector<InputEvent> initial;
    std::vector<Frame> frames;

    // False, with the reason in `error`, when the file cannot be written.
    bool Save(const std::string& path, std::string* error = nullptr) const;
    static LoadResult Load(const std::string& path);
    std::string ToText() const;
    static LoadResult FromText(const std::string& text, const std::string& sourceName);

    bool operator==(const InputRecording&) const = default;
};

struct InputRecording::LoadResult {
    std::optional<InputRecording> recording;
    std::string error; // "<file>:<line>: <reason>" when loading failed
};

} // namespace engine
