// Makes the preference store's commits safe from a power cut without ever syncing on the main
// thread. The store's own connection commits into the WAL with no sync (a commit is then in the
// operating system's hands and survives the game being killed); this worker, on a second
// connection, copies the WAL into the database file within `Interval` of a commit, syncing the WAL
// before and the database after, as SQLite's NORMAL level does. Only this connection checkpoints,
// so a power cut can lose at most the last interval's commits and never corrupts the store.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class StoreCheckpointer {
public:
    static constexpr std::chrono::milliseconds Interval{1000};

    // Opens the second connection to the store at `file` (already in WAL mode); empty, with the
    // reason, when it cannot be opened.
    static std::unique_ptr<StoreCheckpointer> Start(const std::filesystem::path& file, std::string& reason);
    // Checkpoints what is left and closes; destroy it after the store's own connection is closed,
    // so that this one, closing last, also removes the WAL.
    ~StoreCheckpointer();
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Called after each commit. Never waits for the disk.
    void Committed();
    // Checkpoints now and waits for it (tests): true when every commit announced so far is in the
    // database file.
    bool WaitUntilDurable();
    // The first failure of a checkpoint since the last call, to be logged by the caller.
    std::optional<std::string> TakeFailure();

private:
    explicit StoreCheckpointer(sqlite3* db);
    void Run();
    bool Checkpoint();

    sqlite3* db;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable durable;
    uint64_t announced = 0;
    uint64_t checkpointed = 0;
    uint64_t rounds = 0;
    std::chrono::steady_clock::time_point firstPending;
    bool hurry = false;
    bool stopping = false;
    bool failureReported = false;
    std::optional<std::string> failure;
    std::thread worker;
};

} // namespace engine
