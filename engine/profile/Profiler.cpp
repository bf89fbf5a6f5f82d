/*
 * Collects the times of nested scopes and turns them into per-system averages and a trace file.
 * Enter pushes a scope on a stack; Leave pops it, charges its time to the scope around it and
 * feeds whichever output is on. BeginFrame and EndFrame must surround each frame's scopes, as they
 * refresh the active flag, publish the averages and count the trace down.
 */
#include "engine/profile/Profiler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {
constexpr int kSummaryWindow = 30; // frames, about half a second
}

Profiler& Profiler::Instance() {
    static Profiler profiler;
    return profiler;
}

void Profiler::SetSummaryEnabled(bool value) {
    summaryEnabled = value;
    if (!value) {
        summary.clear();
        totals.clear();
        windowFrames = 0;
    }
}

// Starting again during a trace drops the events recorded so far without writing them. An empty
// path is refused because it is what marks that no trace is running.
void Profiler::StartTrace(std::string path, int frames) {
    if (path.empty() || frames <= 0) return;
    tracePath = std::move(path);
    traceFramesLeft = frames;
    traceStart = Clock::now();
    events.clear();
}

void Profiler::UpdateActive() { active = summaryEnabled || Tracing(); }

void Profiler::BeginFrame() {
    // Switched on only here, so that every timed scope opens and closes within one frame.
    open.clear();
    UpdateActive();
}

void Profiler::EndFrame() {
    // If profiling was off, a trace asked for in mid-frame is not charged for the rest of that
    // frame.
    if (!active) return;
    if (summaryEnabled && ++windowFrames >= kSummaryWindow) Publish();
    if (Tracing() && --traceFramesLeft <= 0) FinishTrace();
}

void Profiler::Enter(const char* name) { open.push_back({name, Clock::now(), 0}); }

void Profiler::Leave() {
    // The stack can be empty here when Reset ran inside a scope that was still open.
    if (open.empty()) return;
    const Clock::time_point end = Clock::now();
    const Open scope = open.back();
    open.pop_back();
    const int64_t duration = std::chrono::duration_cast<std::chrono::nanoseconds>(end - scope.start).count();
    if (!open.empty()) open.back().childNanoseconds += duration;
    if (summaryEnabled) {
        auto same = [&](const Total& t) { return t.name == scope.name || std::strcmp(t.name, scope.name) == 0; };
        auto it = std::find_if(totals.begin(), totals.end(), same);
        if (it == totals.end()) it = totals.insert(totals.end(), {scope.name, 0});
        // A 5 ms scope with 2 ms of nested scopes adds 3 ms to its own total, while its trace
        // event keeps the full 5 ms.
        it->nanoseconds += duration - scope.childNanoseconds;
    }
    if (Tracing()) {
        const int64_t start = std::chrono::duration_cast<std::chrono::nanoseconds>(scope.start - traceStart).count();
        events.push_back({scope.name, start, duration});
    }
}

void Profiler::Publish() {
    summary.clear();
    // For example, 90,000,000 ns over 30 frames gives 3 ms per frame. Totals are zeroed but not
    // removed, so a system that goes idle stays listed at 0.
    for (const Total& t : totals)
        summary.push_back({t.name, double(t.nanoseconds) / 1e6 / double(windowFrames)});
    std::stable_sort(summary.begin(), summary.end(),
                     [](const SystemTime& a, const SystemTime& b) { return a.milliseconds > b.milliseconds; });
    for (Total& t : totals) t.nanoseconds = 0;
    windowFrames = 0;
}

bool Profiler::FinishTrace() {
    if (!Tracing()) return true;
    // The trace is ended before the file is opened, so a failed write is not tried again by a
    // later call.
    const std::string path = std::move(tracePath);
    tracePath.clear();
    traceFramesLeft = 0;
    UpdateActive();
    std::vector<Event> recorded = std::move(events);
    events.clear();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        Log::Error("profiler: cannot write the trace to " + path);
        return false;
    }
    std::fputs("{\"displayTimeUnit\":\"ms\",\"traceEvents\":[", file);
    bool first = true;
    for (const Event& e : recorded) {
        // Names are identifiers written in the code; nothing in them needs escaping.
        std::fprintf(file, "%s\n{\"name\":\"%s\",\"cat\":\"frame\",\"ph\":\"X\",\"pid\":1,\"tid\":1,\"ts\":%.3f,\"dur\":%.3f}",
                     first ? "" : ",", e.name, double(e.startNanoseconds) / 1e3, double(e.durationNanoseconds) / 1e3);
        first = false;
    }
    std::fputs("\n]}\n", file);
    const bool written = std::ferror(file) == 0;
    // Closing flushes buffered data and can fail by itself. It comes first in the test so that the
    // file is closed even after a write error.
    if (std::fclose(file) != 0 || !written) {
        Log::Error("profiler: cannot write the trace to " + path);
        return false;
    }
    Log::Info("profiler: wrote " + std::to_string(recorded.size()) + " trace events to " + path);
    return true;
}

void Profiler::Reset() {
    tracePath.clear();
    traceFramesLeft = 0;
    events.clear();
    open.clear();
    SetSummaryEnabled(false);
    UpdateActive();
}

} // namespace engine
