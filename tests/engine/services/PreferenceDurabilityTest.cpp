// The store survives the game being killed at any moment: a child process commits an
// increasing counter every frame and is killed without warning, again and again.
#include "engine/services/SqlitePreferenceStore.h"

#include "engine/core/Application.h"
#include "engine/services/PlayerPrefs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int KeysPerFrame = 8;

// Runs the game's frames until killed: each frame writes the next counter under every key; the
// end of the frame commits, and then the counter is reported on `report`.
[[noreturn]] void RunChild(const std::filesystem::path& dir, int report) {
    engine::PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dir));
    int32_t counter = engine::PlayerPrefs::GetInt("counter", 0);
    for (;;) {
        ++counter;
        engine::PlayerPrefs::SetInt("counter", counter);
        for (int k = 0; k < KeysPerFrame; ++k)
            engine::PlayerPrefs::SetString("frame_" + std::to_string(k), std::to_string(counter));
        engine::Application::Instance().Step(1.0f / 60.0f);
        if (!engine::PlayerPrefs::HasPendingChanges()) {
            if (write(report, &counter, sizeof counter) != sizeof counter) _exit(3);
        }
    }
}

// Opened as the game opens it on its next start: read-write, so that SQLite can recover the
// write-ahead log of a process killed mid-commit (a read-only open cannot, and reports nothing).
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    if (result.empty()) result = std::string("cannot check: ") + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return result;
}

} // namespace

TEST(PreferenceDurabilityTest, KilledMidFrameTheStoreKeepsEveryReportedCommit) {
    testsupport::TempDir dir;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicros(1'000, 30'000);
    int32_t lastReported = 0;

    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunChild(dir.Path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Mostly killed while committing frames; every fifth time possibly while still opening.
        int32_t value = 0;
        if (kill % 5 != 0) {
            ASSERT_EQ(read(pipeEnds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
            lastReported = value;
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;

        while (read(pipeEnds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) lastReported = value;
        close(pipeEnds[0]);

        const auto file = dir.Path() / engine::SqlitePreferenceStore::FileName;
        if (std::filesystem::exists(file)) ASSERT_EQ(IntegrityCheck(file), "ok");
        else ASSERT_EQ(lastReported, 0) << "a commit was reported but the store file is gone";
        auto store = engine::SqlitePreferenceStore::Open(dir.Path());
        ASSERT_TRUE(store->IsOpen());
        ASSERT_TRUE(store->MovedAsidePath().empty());
        const int32_t stored = store->GetInt("counter", 0);
        ASSERT_GE(stored, lastReported);
        // One frame's writes land together or not at all.
        for (int k = 0; k < KeysPerFrame; ++k)
            ASSERT_EQ(store->GetString("frame_" + std::to_string(k), "0"), std::to_string(stored));
        lastReported = stored;
    }
    EXPECT_GE(lastReported, 40);
}
