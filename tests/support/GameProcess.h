// Runs the built game (or any command) from a shell, as a player or a developer would, and keeps
// what it printed and how it ended.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct GameRun {
    int exitCode = -1;
    int signal = 0;     // the signal that ended it, if one did
    std::string output; // stdout and stderr together, through a pipe (not a terminal)

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < output.size()) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos) end = output.size();
            lines.push_back(output.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
    // What the last line says after "player at ", or "" when it names no position.
    std::string PlayerPosition() const {
        const size_t at = output.rfind("player at ");
        return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
    }
};

inline GameRun Shell(const std::string& command) {
    GameRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'"; // appended: GCC 12 wrongly warns (-Wrestrict) on "'" + path.string()
    quoted += path.string();
    quoted += "'";
    return quoted;
}

} // namespace testsupport
