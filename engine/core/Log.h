// The engine's one log sink. Every line of the game goes through here so that tests can
// capture it and a terminal can show colour tags as colours.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Lines below this level are dropped before they reach any sink.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view text, LogLevel& out);

    // Replaces the terminal sink (tests capture lines this way); an empty sink restores it.
    static void SetSink(Sink sink);

    // "<color=#RRGGBB>text</color>" tags become ANSI colours when `ansi` is true, else are removed
    // (a log file or a pipe gets plain text). Anything that is not a well-formed tag stays.
    static std::string RenderColourTags(std::string_view line, bool ansi);
};

// Captures every log line while alive; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    LogLevel previousLevel;
};

} // namespace engine
