/*
 * A worker thread with its own SQLite connection turns announced commits into WAL checkpoints.
 * `Committed` raises `announced` and wakes `Run`, which lets the interval pass, checkpoints with
 * the mutex released, then raises `checkpointed` to the count it had read beforehand. One mutex
 * guards the counters, flags and failure text.
 */
#include "engine/services/StoreCheckpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

std::unique_ptr<StoreCheckpointer> StoreCheckpointer::Start(const std::filesystem::path& file, std::string& reason) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still hands back a handle, which holds the message and must be
        // closed; it is null only when none could be allocated.
        reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return std::unique_ptr<StoreCheckpointer>(new StoreCheckpointer(db));
}

// `worker` is the last member declared, so all that `Run` touches is initialized before the thread
// starts.
StoreCheckpointer::StoreCheckpointer(sqlite3* db) : db(db), worker([this] { Run(); }) {}

StoreCheckpointer::~StoreCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
    // The last connection to close checkpoints once more and removes the WAL.
    sqlite3_close_v2(db);
}

void StoreCheckpointer::Committed() {
    {
        std::lock_guard lock(mutex);
        // Only the first commit after a caught-up state starts the clock, so a steady stream of
        // commits cannot keep putting the checkpoint off.
        if (announced == checkpointed) firstPending = std::chrono::steady_clock::now();
        ++announced;
    }
    wake.notify_one();
}

bool StoreCheckpointer::WaitUntilDurable() {
    std::unique_lock lock(mutex);
    const uint64_t wanted = announced;
    // Two rounds: one may have started before the last commit.
    for (int round = 0; round < 2 && checkpointed < wanted; ++round) {
        const uint64_t before = rounds;
        hurry = true;
        wake.notify_one();
        // Waits for a finished round, not for success, so a failing checkpoint cannot block the
        // caller for ever.
        durable.wait(lock, [&] { return rounds != before; });
    }
    return checkpointed >= wanted;
}

std::optional<std::string> StoreCheckpointer::TakeFailure() {
    std::lock_guard lock(mutex);
    return std::exchange(failure, std::nullopt);
}

bool StoreCheckpointer::Checkpoint() {
    int framesInLog = 0, framesCopied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &framesInLog, &framesCopied);
    // Busy: another connection is checkpointing or holds the log; the next round catches up.
    if (rc == SQLITE_OK || (rc & 0xFF) == SQLITE_BUSY) return rc == SQLITE_OK && framesCopied == framesInLog;
    std::lock_guard lock(mutex);
    // Only the first failure of a streak is kept; a round that succeeds allows the next report.
    if (!failureReported) failure = sqlite3_errstr(rc);
    failureReported = true;
    return false;
}

void StoreCheckpointer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || announced > checkpointed; });
        // A stop with commits still pending goes on to one last round without waiting out the
        // interval.
        if (announced == checkpointed) break;
        // Commits that follow each other closely share one checkpoint.
        wake.wait_until(lock, firstPending + Interval, [&] { return stopping || hurry; });
        // Read before unlocking: if `announced` goes from 5 to 6 during the checkpoint, only 5 is
        // marked done and the loop runs again.
        const uint64_t target = announced;
        lock.unlock();
        const bool done = Checkpoint();
        lock.lock();
        hurry = false;
        ++rounds;
        if (done) {
            checkpointed = target;
            failureReported = false;
        } else {
            // Restarts the interval, so a failing checkpoint is retried once per interval instead
            // of in a tight loop.
            firstPending = std::chrono::steady_clock::now();
        }
        durable.notify_all();
        if (stopping) break;
    }
    durable.notify_all();
}

} // namespace engine
