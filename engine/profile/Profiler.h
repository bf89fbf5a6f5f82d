// Where a frame's time goes, by system (physics, player, animation, UI, render, audio...): the
// scopes marked with `ProfileScope` are timed while someone asks, for the F3 overlay's split of
// the frame and for a trace of the first frames in the Chrome trace format ("traceEvents" of
// complete events), which a browser's trace viewer opens. Off, a scope costs one test of a flag.
// Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Profiler {
public:
    struct SystemTime {
        const char* name;
        double milliseconds; // per frame, spent in the system itself (nested systems not counted)
    };

    static Profiler& Instance();
    // True while scopes are timed; changes only between frames.
    static bool Active() { return active; }

    // The overlay's split of the frame: on while the overlay shows.
    void SetSummaryEnabled(bool value);
    // Per system, slowest first, averaged over the last complete window of frames.
    const std::vector<SystemTime>& Summary() const { return summary; }

    // Records the next `frames` frames and writes them to `path` when they are done (or at
    // `FinishTrace`, if the run ends sooner).
    void StartTrace(std::string path, int frames);
    bool Tracing() const { return !tracePath.empty(); }
    // Writes what was recorded; false, with one log line, when the file cannot be written.
    bool FinishTrace();

    // Called by the application around each frame.
    void BeginFrame();
    void EndFrame();

    // Called by `ProfileScope`.
    void Enter(const char* name);
    void Leave();

    void Reset();

private:
    using Clock = std::chrono::steady_clock;
    struct Open {
        const char* name;
        Clock::time_point start;
        int64_t childNanoseconds;
    };
    struct Event {
        const char* name;
        int64_t startNanoseconds; // since the trace began
        int64_t durationNanoseconds;
    };
    struct Total {
        const char* name;
        int64_t nanoseconds;
    };

    Profiler() = default;
    void Publish();
    void UpdateActive();

    static inline bool active = false;
    bool summaryEnabled = false;
    std::vector<Open> open;
    std::vector<Total> totals;
    int windowFrames = 0;
    std::vector<SystemTime> summary;

    std::string tracePath;
    int traceFramesLeft = 0;
    Clock::time_point traceStart;
    std::vector<Event> events;
};

} // namespace engine
