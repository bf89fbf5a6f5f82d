/*
 * Converts input recordings to line-based text and back, and saves or loads that text as a file.
 * After a fixed header, event lines belong to the starting state until the first "frame" line;
 * each such line opens a frame that collects the events after it. ToText and FromText must agree
 * on every word and field order. Reading stops at the first bad line and reports its number, so a
 * caller gets a whole recording or none.
 */
#include "engine/input/InputRecording.h"

#include "engine/input/Key.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Compared as a whole line when reading, so changing this text makes existing recordings
// unreadable.
constexpr const char* Header = "skyclimb-input 1";

// Nine significant digits are enough to read any finite float back unchanged, which a replay needs
// to repeat positions and frame times exactly. Simple values stay short: 0.5 is written as "0.5".
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

// The whole word has to be consumed, so "12x" fails instead of reading as 12.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars accepts "inf" and "nan" as valid numbers, hence the extra check for finite values.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

} // namespace

std::string InputRecording::ToText() const {
    std::ostringstream out;
    out << Header << '\n';
    auto write = [&](const InputEvent& e) {
        switch (e.kind) {
        case InputEvent::Kind::Key:
            // Keys are stored by name rather than number, so KeyName and ParseKey must stay
            // inverses of each other.
            out << "key " << KeyName(static_cast<Key>(e.code)) << ' ' << e.action << '\n';
            break;
        case InputEvent::Kind::MouseButton:
            out << "mouse_button " << e.code << ' ' << e.action << '\n';
            break;
        case InputEvent::Kind::MouseMove:
            out << "mouse_move " << Number(e.x) << ' ' << Number(e.y) << '\n';
            break;
        case InputEvent::Kind::Touch:
            out << "touch " << e.code << ' ' << e.action << ' ' << Number(e.x) << ' ' << Number(e.y) << '\n';
            break;
        case InputEvent::Kind::ControllerAxis:
            out << "axis " << e.code << ' ' << Number(e.x) << '\n';
            break;
        case InputEvent::Kind::ControllerButton:
            out << "button " << e.code << ' ' << e.action << '\n';
            break;
        }
    };
    for (const InputEvent& e : initial) write(e);
    for (const Frame& frame : frames) {
        // Written for frames without events too, since their time and their place in the sequence
        // still matter to a replay.
        out << "frame " << Number(frame.deltaTime) << '\n';
        for (const InputEvent& e : frame.events) write(e);
    }
    return out.str();
}

InputRecording::LoadResult InputRecording::FromText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message carries the line being read at the moment
    // of failure, such as "run.txt:3: bad axis line".
    auto fail = [&](const std::string& reason) {
        return LoadResult{std::nullopt, sourceName + ":" + std::to_string(lineNumber) + ": " + reason};
    };
    // Files edited on another system may end their lines with "\r\n".
    auto next = [&] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next() || line != Header) {
        lineNumber = 1;
        return fail("not an input recording (expected \"" + std::string(Header) + "\")");
    }
    lineNumber = 1;
    InputRecording recording;
    while (next()) {
        // Counted before blank lines are skipped, so reported numbers match what a text editor
        // shows.
        ++lineNumber;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const std::string& kind = w[0];
        // Each branch tests the exact word count first and short-circuits, so missing words are
        // not indexed and surplus words make the line invalid.
        auto need = [&](size_t count) { return w.size() == count; };
        if (kind == "frame") {
            float dt = 0;
            // A frame time of zero is accepted; a negative one is not.
            if (!need(2) || !ParseFloat(w[1], dt) || dt < 0) return fail("bad frame line");
            recording.frames.push_back({dt, {}});
            continue;
        }
        InputEvent e;
        bool ok = true;
        if (kind == "key") {
            // A wrong word count yields an empty key, which stops the next condition before it
            // reads w[2].
            auto key = need(3) ? ParseKey(w[1]) : std::nullopt;
            ok = key && ParseInt(w[2], e.action);
            if (key) e.code = static_cast<int>(*key);
            e.kind = InputEvent::Kind::Key;
            ok = ok && (e.action == 0 || e.action == 1);
        } else if (kind == "mouse_button") {
            e.kind = InputEvent::Kind::MouseButton;
            ok = need(3) && ParseInt(w[1], e.code) && ParseInt(w[2], e.action) && e.code >= 0 && e.code < 3 &&
                 (e.action == 0 || e.action == 1);
        } else if (kind == "mouse_move") {
            e.kind = InputEvent::Kind::MouseMove;
            ok = need(3) && ParseFloat(w[1], e.x) && ParseFloat(w[2], e.y);
        } else if (kind == "touch") {
            e.kind = InputEvent::Kind::Touch;
            // Any integer will do as a finger id, but the action must be 0 to 3 because it is
            // later cast to TouchAction.
            ok = need(5) && ParseInt(w[1], e.code) && ParseInt(w[2], e.action) && ParseFloat(w[3], e.x) &&
                 ParseFloat(w[4], e.y) && e.action >= 0 && e.action <= 3;
        } else if (kind == "axis") {
            e.kind = InputEvent::Kind::ControllerAxis;
            // The limits match the two stick entries and the clamping done when an axis value is
            // injected.
            ok = need(3) && ParseInt(w[1], e.code) && ParseFloat(w[2], e.x) && e.code >= 0 && e.code <= 1 &&
                 e.x >= -1 && e.x <= 1;
        } else if (kind == "button") {
            e.kind = InputEvent::Kind::ControllerButton;
            ok = need(3) && ParseInt(w[1], e.code) && ParseInt(w[2], e.action) && e.code >= 0 && e.code <= 5 &&
                 (e.action == 0 || e.action == 1);
        } else {
            return fail("unknown event \"" + kind + "\"");
        }
        if (!ok) return fail("bad " + kind + " line");
        (recording.frames.empty() ? recording.initial : recording.frames.back().events).push_back(e);
    }
    return LoadResult{std::move(recording), {}};
}

// Replaces an existing file. The stream is tested after writing, so one message covers a failed
// open and an error met during the write. The error pointer may be null.
bool InputRecording::Save(const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << ToText();
    if (!out) {
        if (error) *error = path + ": cannot write the input recording";
        return false;
    }
    return true;
}

// Reads the whole file before parsing and passes the path on as the source name for messages. If
// the file cannot be opened, the error has no line number.
InputRecording::LoadResult InputRecording::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadResult{std::nullopt, path + ": cannot open the input recording"};
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path);
}

} // namespace engine
