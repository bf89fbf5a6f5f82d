/*
 * Filters log lines by level and passes them to the installed sink, or to stderr when there is
 * none. The level and the sink are shared by the whole program; LogCapture borrows both for its
 * lifetime. Colour tags are rendered only on the terminal path, so an installed sink receives the
 * raw line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace engine {
namespace {

LogLevel gLevel = LogLevel::Info;
Log::Sink gSink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
    }
    return "";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void TerminalSink(LogLevel level, std::string_view line) {
    // Decided once, at the first line written: colours need stderr to be a terminal and NO_COLOR
    // to be unset.
    static const bool ansi = isatty(fileno(stderr)) != 0 && std::getenv("NO_COLOR") == nullptr;
    std::string text = Log::RenderColourTags(line, ansi);
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Off works as a threshold above every real level; a line written at Off itself is dropped
    // too.
    if (level < gLevel || level == LogLevel::Off) return;
    if (gSink) gSink(level, line);
    else TerminalSink(level, line);
}

void Log::SetLevel(LogLevel level) { gLevel = level; }
LogLevel Log::Level() { return gLevel; }

// Matches the lower-case names exactly; on failure `out` keeps its value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto& [name, level] : names) {
        if (name == text) {
            out = level;
            return true;
        }
    }
    return false;
}

void Log::SetSink(Sink sink) { gSink = std::move(sink); }

// Scans once from left to right. With `ansi`, "<color=#FF8000>" gives 255, 128 and 0, so the
// output gets "\x1b[38;2;255;128;0m".
std::string Log::RenderColourTags(std::string_view line, bool ansi) {
    std::string out;
    out.reserve(line.size() + 16);
    constexpr std::string_view open = "<color=#";
    constexpr std::string_view close = "</color>";
    size_t i = 0;
    while (i < line.size()) {
        // The 7 covers six hex digits and the closing bracket; the length test comes first so that
        // the reads after it stay inside the line.
        if (line.compare(i, open.size(), open) == 0 && i + open.size() + 7 <= line.size() &&
            line[i + open.size() + 6] == '>') {
            int rgb[3];
            bool valid = true;
            for (int c = 0; c < 3; ++c) {
                int hi = HexDigit(line[i + open.size() + c * 2]);
                int lo = HexDigit(line[i + open.size() + c * 2 + 1]);
                valid = valid && hi >= 0 && lo >= 0;
                rgb[c] = hi * 16 + lo;
            }
            // With a bad digit the scan falls through, and the tag is copied out as plain text,
            // one character at a time.
            if (valid) {
                if (ansi)
                    out += "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
                           std::to_string(rgb[2]) + "m";
                i += open.size() + 7;
                continue;
            }
        }
        if (line.compare(i, close.size(), close) == 0) {
            if (ansi) out += "\x1b[0m";
            i += close.size();
            continue;
        }
        out += line[i++];
    }
    return out;
}

LogCapture::LogCapture() : previousLevel(Log::Level()) {
    Log::SetLevel(LogLevel::Debug);
    // The sink holds `this`, so the capture must stay at one address while it is installed. Lines
    // are copied because a view does not own its text.
    Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    Log::SetLevel(previousLevel);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
