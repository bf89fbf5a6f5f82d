// The game's thread never waits for the disk when it saves: every sync of the store's files
// happens on the checkpointer's thread, and commits still reach the database file itself.
#include "engine/services/StoreCheckpointer.h"

#include "engine/services/SqlitePreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;

namespace {

// The system's file layer with every sync counted, by whether the test's own thread made it.
class SyncCountingVfs {
public:
    // Starts from a copy of the default VFS, so everything not replaced here still goes to the
    // system's functions. Registering it with 1 makes it the default, which routes stores opened
    // afterwards through it without naming it.
    SyncCountingVfs() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "sync-counting";
        // SQLite allocates this many bytes for each open file, so one block holds the wrapper and,
        // straight after it, the system's own file structure.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    // Puts the system's VFS back as the default for later tests. Files opened through the wrapper
    // use its method table and counters, so their stores must be closed first; the test declares
    // its store after the VFS to get that order.
    ~SyncCountingVfs() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }

    // Atomic because the checkpointer's thread may add to a counter while the test reads it.
    std::atomic<int> onTestThread{0};
    std::atomic<int> elsewhere{0};

private:
    // `base` has to stay the first member: SQLite knows only the sqlite3_file pointer, and Of()
    // casts that same address back to File.
    struct File {
        sqlite3_file base;
        SyncCountingVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    // Opens the real file in the space behind the wrapper, then gives SQLite a table whose
    // functions forward to it.
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
        File* f = Of(file);
        f->owner = self;
        // SQLite calls xClose on a file whose method table is set, even after a failed open, so
        // the pointer must be null until there is a real file to close.
        f->base.pMethods = nullptr;
        const int rc = self->real->xOpen(self->real, name, f->real(), flags, outFlags);
        // Tests the real file's table rather than `rc`, because a failed open may still leave a
        // file that needs closing.
        if (f->real()->pMethods != nullptr) {
            // The copied functions expect the real file's layout, so each one SQLite may call is
            // replaced. The replacements look up the table through the file itself, so a file
            // whose real table differs still reaches its own functions.
            self->methods = *f->real()->pMethods;
            self->methods.xClose = [](sqlite3_file* p) { return Of(p)->real()->pMethods->xClose(Of(p)->real()); };
            self->methods.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
                return Of(p)->real()->pMethods->xRead(Of(p)->real(), b, n, o);
            };
            self->methods.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
                return Of(p)->real()->pMethods->xWrite(Of(p)->real(), b, n, o);
            };
            self->methods.xTruncate = [](sqlite3_file* p, sqlite3_int64 n) {
                return Of(p)->real()->pMethods->xTruncate(Of(p)->real(), n);
            };
            // Counts before forwarding, so a sync that fails is counted too.
            self->methods.xSync = [](sqlite3_file* p, int flags) {
                SyncCountingVfs* owner = Of(p)->owner;
                ++(std::this_thread::get_id() == owner->testThread ? owner->onTestThread : owner->elsewhere);
                return Of(p)->real()->pMethods->xSync(Of(p)->real(), flags);
            };
            self->methods.xFileSize = [](sqlite3_file* p, sqlite3_int64* n) {
                return Of(p)->real()->pMethods->xFileSize(Of(p)->real(), n);
            };
            self->methods.xLock = [](sqlite3_file* p, int l) { return Of(p)->real()->pMethods->xLock(Of(p)->real(), l); };
            self->methods.xUnlock = [](sqlite3_file* p, int l) {
                return Of(p)->real()->pMethods->xUnlock(Of(p)->real(), l);
            };
            self->methods.xCheckReservedLock = [](sqlite3_file* p, int* r) {
                return Of(p)->real()->pMethods->xCheckReservedLock(Of(p)->real(), r);
            };
            self->methods.xFileControl = [](sqlite3_file* p, int op, void* arg) {
                return Of(p)->real()->pMethods->xFileControl(Of(p)->real(), op, arg);
            };
            self->methods.xSectorSize = [](sqlite3_file* p) { return Of(p)->real()->pMethods->xSectorSize(Of(p)->real()); };
            self->methods.xDeviceCharacteristics = [](sqlite3_file* p) {
                return Of(p)->real()->pMethods->xDeviceCharacteristics(Of(p)->real());
            };
            self->methods.xShmMap = [](sqlite3_file* p, int page, int size, int extend, void volatile** out) {
                return Of(p)->real()->pMethods->xShmMap(Of(p)->real(), page, size, extend, out);
            };
            self->methods.xShmLock = [](sqlite3_file* p, int offset, int n, int flags) {
                return Of(p)->real()->pMethods->xShmLock(Of(p)->real(), offset, n, flags);
            };
            self->methods.xShmBarrier = [](sqlite3_file* p) { Of(p)->real()->pMethods->xShmBarrier(Of(p)->real()); };
            self->methods.xShmUnmap = [](sqlite3_file* p, int remove) {
                return Of(p)->real()->pMethods->xShmUnmap(Of(p)->real(), remove);
            };
            // No memory-mapped reads: the wrapper would have to forward their pages too.
            self->methods.iVersion = 2;
            // Version 2 keeps the shared-memory calls that WAL uses and leaves out these two,
            // which came with version 3.
            self->methods.xFetch = nullptr;
            self->methods.xUnfetch = nullptr;
            f->base.pMethods = &self->methods;
        }
        return rc;
    }

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    // Taken during construction, so the object must be created on the thread that plays the game's
    // thread.
    std::thread::id testThread = std::this_thread::get_id();
};

// Copies the database without its -wal file, so only checkpointed data can be read. The fallback
// of -1 is a value the tests never save, which tells a missing coin from an old one.
int ReadCoinFromDatabaseFileAlone(const fs::path& file, const fs::path& copyDir) {
    const fs::path copy = copyDir / SqlitePreferenceStore::FileName;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    auto store = SqlitePreferenceStore::Open(copyDir);
    return store->GetInt("coin", -1);
}

} // namespace

TEST(StoreCheckpointerTest, SavingNeverSyncsOnTheGameThread) {
    testsupport::TempDir dir;
    {
        // This session ends before the counting VFS is registered, so creating the database is not
        // counted.
        auto store = SqlitePreferenceStore::Open(dir.Path());
        store->SetInt("coin", 1);
    }
    SyncCountingVfs vfs;
    // A new session: its first commit starts a new WAL; the large one would fill a checkpoint's
    // worth of pages.
    auto store = SqlitePreferenceStore::Open(dir.Path());
    // Syncs made while opening are allowed; this baseline lets the checks below see only what
    // saving adds.
    const int syncsWhileOpening = vfs.onTestThread.load();
    store->SetInt("coin", 2);
    ASSERT_TRUE(store->Commit());
    // 1500 values of 4000 characters are 6,000,000 bytes, about 1465 pages of 4096 bytes. That is
    // past the 1000 pages at which SQLite by default checkpoints inside a commit.
    for (int i = 0; i < 1500; ++i) store->SetString(std::string("big").append(std::to_string(i)), std::string(4000, 'x'));
    ASSERT_TRUE(store->Commit());
    for (int frame = 0; frame < 20; ++frame) {
        store->SetInt("coin", 10 + frame);
        ASSERT_TRUE(store->Commit());
    }
    // Checked before waiting, so it covers the commits alone; the same check at the end covers the
    // wait as well.
    EXPECT_EQ(vfs.onTestThread.load(), syncsWhileOpening);
    EXPECT_TRUE(store->WaitUntilDurable());
    // Shows that syncs did happen and were seen by the wrapper. Without it the test would also
    // pass if nothing were ever synced.
    EXPECT_GT(vfs.elsewhere.load(), 0);
    EXPECT_EQ(vfs.onTestThread.load(), syncsWhileOpening);
}

TEST(StoreCheckpointerTest, CommitsReachTheDatabaseFileItself) {
    testsupport::TempDir dir, copies;
    const fs::path file = dir.Path() / SqlitePreferenceStore::FileName;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    store->SetInt("coin", 7);
    ASSERT_TRUE(store->Commit());
    ASSERT_TRUE(store->WaitUntilDurable());
    // What a power cut would leave if the WAL were lost: the database file alone.
    EXPECT_EQ(ReadCoinFromDatabaseFileAlone(file, copies.Path()), 7);

    store->SetInt("coin", 8);
    ASSERT_TRUE(store->Commit());
    // No wait this time: closing the store must itself bring the last commit into the database
    // file. SQLite deletes the WAL when the last connection closes after a full checkpoint.
    store.reset();
    EXPECT_FALSE(fs::exists(dir.Path() / (std::string(SqlitePreferenceStore::FileName) + "-wal")));
    EXPECT_EQ(ReadCoinFromDatabaseFileAlone(file, copies.Path()), 8);
}
