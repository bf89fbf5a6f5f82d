// A headless run stopped from outside (Ctrl+C, a CI time-out, a process manager) ends as a run that
// reached its last frame: the recording and the trace are written and the final line is there.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(StopSignalTest, AHeadlessRunStoppedBySigtermOrSigintEndsCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        testsupport::TempDir dir;
        const fs::path log = dir.Path() / "log.txt", record = dir.Path() / "run.rec", trace = dir.Path() / "trace.json";
        const std::string data = (dir.Path() / "data").string();
        const pid_t game = fork();
        if (game == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(out, 2);
            execl(SKYCLIMB_BINARY, SKYCLIMB_BINARY, "--headless", "--frames", "2000000000", "--autopilot", "--data-dir",
                  data.c_str(), "--record", record.c_str(), "--trace", trace.c_str(), "--trace-frames", "20", nullptr);
            _exit(127);
        }
        ASSERT_GT(game, 0);
        // Stopped once it is playing, whatever the machine's speed.
        for (int i = 0; i < 400 && ReadAll(log).find("autopilot: climbing") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        kill(game, signal);
        int status = 0;
        waitpid(game, &status, 0);
        const std::string output = ReadAll(log);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << output;
        EXPECT_EQ(WEXITSTATUS(status), 0) << output;
        EXPECT_NE(output.find(signal == SIGTERM ? "stopped by SIGTERM" : "stopped by SIGINT"), std::string::npos) << output;
        EXPECT_NE(output.find("skyclimb: ran "), std::string::npos) << output;
        EXPECT_GT(fs::file_size(record), 100u);
        EXPECT_NE(ReadAll(trace).find("traceEvents"), std::string::npos);
    }
}

} // namespace
