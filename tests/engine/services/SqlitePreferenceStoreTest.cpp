/*
 * Drives SqlitePreferenceStore against real files in temporary folders. The usual path is to open
 * a store, set values, let it close so that pending changes reach the file, alter the file or its
 * surroundings, then open it again and compare values, log lines and file bytes. Small helpers
 * work behind the store's back: SQL over a connection of their own, file modes, the files moved
 * aside and a child process without root's rights. Order matters throughout: a LogCapture has to
 * exist before the calls whose messages are counted, and a store has to be closed before another
 * one is expected to read its uncommitted changes.
 */
#include "engine/services/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

namespace {

fs::path StoreFile(const testsupport::TempDir& dir) { return dir.Path() / SqlitePreferenceStore::FileName; }

// Finds files by the ".unreadable-" mark in their name. Names ending in "-wal" are left out, so a
// database moved together with its log counts as one. The order is whatever the directory gives,
// so callers first assert that there is exactly one entry before they use it.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos &&
            entry.path().string().ends_with("-wal") == false)
            found.push_back(entry.path());
    return found;
}

// The mask drops the file type bits and keeps the permissions: a regular file with st_mode 0100600
// gives 0600.
int Mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Works over its own connection, so it sees and changes what is in the file and its log, not what
// a store holds in memory. The plain open creates a missing file, which the case with another
// program's database relies on. The result is the first column of the last row, or empty when
// there is no row or the value is NULL.
std::string RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string result;
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
            // Zero tells sqlite3_exec to go on with the next row; any other value would abort the
            // statement.
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result;
}

} // namespace

// The values sit at the edges of their kinds: the lowest integer, a fraction with no exact binary
// form, non-finite floats, quotes and SQL inside a text, four-byte UTF-8 and an empty text.
TEST(SqlitePreferenceStoreTest, KeepsEveryKindAcrossRuns) {
    testsupport::TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("coin", 1234);
        store->SetInt("min", INT32_MIN);
        store->SetFloat("fov_seting", 0.1f);
        // SQLite turns a NaN bound as a number into NULL, so this value comes back only if the
        // store handles it on its own.
        store->SetFloat("nan", NAN);
        store->SetFloat("inf", -INFINITY);
        store->SetString("standing_land_id", "land'; DROP TABLE prefs; --");
        store->SetString("unicode", "Đồi gió \xF0\x9F\x8C\xA5");
        store->SetString("empty", "");
        EXPECT_TRUE(store->HasPendingChanges());
        EXPECT_TRUE(store->Commit());
        EXPECT_FALSE(store->HasPendingChanges());
    }
    auto store = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt("coin", 0), 1234);
    EXPECT_EQ(store->GetInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->GetFloat("fov_seting", 0.5f), 0.1f);
    // NaN is unequal to itself, so an equality check would fail even on a correct value.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0)));
    EXPECT_EQ(store->GetFloat("inf", 0), -INFINITY);
    EXPECT_EQ(store->GetString("standing_land_id", ""), "land'; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetString("unicode", ""), "Đồi gió \xF0\x9F\x8C\xA5");
    // An empty text is a value and must not be confused with a missing key: the key exists, and
    // reading it gives "" rather than the default.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    // A key of another kind reads as the default, as a missing one does.
    EXPECT_EQ(store->GetInt("fov_seting", 7), 7);
    EXPECT_EQ(store->GetString("coin", "none"), "none");
    EXPECT_EQ(store->GetInt("missing", -3), -3);
}

// Each of the three keys meets a different fate in the second commit: one is deleted, one changes
// from integer to text, and one is left alone and must still be there afterwards.
TEST(SqlitePreferenceStoreTest, DeletesAndOverwritesReachTheFile) {
    testsupport::TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();
        store->DeleteKey("a");
        store->SetString("b", "two");
        store->Commit();
    }
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b", ""), "two");
        EXPECT_EQ(store->GetInt("c", 0), 3);
        // The two pending changes must apply in the order they were made. If the deletion ran last
        // it would take "after" with it; if it were dropped, "b" and "c" would come back.
        store->DeleteAll();
        store->SetInt("after", 9);
        // Not committed by hand: closing the store commits what is pending.
    }
    auto store = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after", 0), 9);
}

// The second commit mixes deletions, changes of kind and untouched keys, so that a slip between
// the groups shows up under the key concerned.
TEST(SqlitePreferenceStoreTest, AThousandChangesOfEveryKindLandInOneCommit) {
    testsupport::TempDir dir;
    auto key = [](int i) { return std::string("k").append(std::to_string(i)); };
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        for (int i = 0; i < 1000; ++i) store->SetInt(key(i), i);
        store->Commit();
        for (int i = 0; i < 1000; ++i) {
            // The test for 7 comes first, so 21 is deleted although 3 divides it too. Of the rest,
            // 3 becomes the text "s3", 4 becomes the float 2.0, and 5 matches no branch and stays
            // the integer 5.
            if (i % 7 == 0) store->DeleteKey(key(i));
            else if (i % 3 == 0) store->SetString(key(i), std::string("s").append(std::to_string(i)));
            else if (i % 3 == 1) store->SetFloat(key(i), i * 0.5f);
        }
        store->SetInt("extra", 5);
        EXPECT_TRUE(store->Commit());
    }
    auto store = SqlitePreferenceStore::Open(dir.Path());
    for (int i = 0; i < 1000; ++i) {
        SCOPED_TRACE(key(i));
        // The branches stand in the same order as in the writing loop, otherwise a key such as 21
        // would be expected as a text. The halves are exact in binary, so the floats can be
        // compared with plain equality.
        if (i % 7 == 0) EXPECT_FALSE(store->HasKey(key(i)));
        else if (i % 3 == 0) EXPECT_EQ(store->GetString(key(i), ""), std::string("s").append(std::to_string(i)));
        else if (i % 3 == 1) EXPECT_EQ(store->GetFloat(key(i), -1), i * 0.5f);
        else EXPECT_EQ(store->GetInt(key(i), -1), i);
    }
    EXPECT_EQ(store->GetInt("extra", 0), 5);
}

TEST(SqlitePreferenceStoreTest, FileAndFolderArePrivate) {
    testsupport::TempDir dir;
    // Neither level exists yet, so Open has to create both, and the modes are checked on the
    // parent as well as on the store's own folder.
    const fs::path nested = dir.Path() / "a" / "skyclimb";
    auto store = SqlitePreferenceStore::Open(nested);
    store->SetInt("coin", 1);
    // The store stays open after this commit because SQLite removes the "-wal" file when the last
    // connection closes, and its mode is checked below.
    store->Commit();
    EXPECT_EQ(Mode(dir.Path() / "a"), 0700);
    EXPECT_EQ(Mode(nested), 0700);
    EXPECT_EQ(Mode(nested / SqlitePreferenceStore::FileName), 0600);
    EXPECT_EQ(Mode(nested / (std::string(SqlitePreferenceStore::FileName) + "-wal")), 0600);
    EXPECT_EQ(RunSql(nested / SqlitePreferenceStore::FileName, "PRAGMA journal_mode"), "wal");
}

TEST(SqlitePreferenceStoreTest, DefaultFolderFollowsTheDataHome) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The texts are copied because setenv and unsetenv may invalidate the pointers that getenv
    // returned.
    const std::string data = savedData ? savedData : "", home = savedHome ? savedHome : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/data/home/skyclimb"));
    // A relative XDG_DATA_HOME counts as not set, so the folder comes from HOME, just as it does
    // below with the variable removed.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/home/player/.local/share/skyclimb"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), fs::path("/home/player/.local/share/skyclimb"));

    // The pointer, not the copied text, tells whether the variable existed. One that was missing
    // is removed again instead of being left behind as an empty value.
    if (savedData) setenv("XDG_DATA_HOME", data.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (savedHome) setenv("HOME", home.c_str(), 1);
    else unsetenv("HOME");
}

TEST(SqlitePreferenceStoreTest, UnreadableFilesAreMovedAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* reason;
    };
    // The three cases fail at different depths: bytes that are no database at all, a sound
    // database with the wrong content, and a preference store with damage inside. The reason in
    // the log must tell them apart.
    const std::vector<Case> cases = {
        {"random bytes",
         [](const fs::path& file) {
             // A fixed seed gives the same bytes on every run.
             std::mt19937 random(7);
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 16384; ++i) out.put(static_cast<char>(random()));
         },
         "not a database"},
        {"another program's database",
         [](const fs::path& file) {
             // With the old file gone, the SQL below builds a fresh database that has no
             // preference table.
             fs::remove(file);
             RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)");
         },
         "not a Skyclimb preference store"},
        {"damaged pages",
         [](const fs::path& file) {
             // Moves whatever the log still holds into the main file and empties the log, so that
             // no newer copy of a page there can hide the damage written next.
             RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
             std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default page size of 4096 bytes this lands just inside the second
             // page. The first page, with the file header, stays whole, so the file still passes
             // for a database and the damage is left for the integrity check to find.
             io.seekp(4096 + 8);
             for (int i = 0; i < 64; ++i) io.put('\x5A');
         },
         "integrity check failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        {
            auto store = SqlitePreferenceStore::Open(dir.Path());
            // 200 values of 40 characters make 8000 bytes, more than one 4096-byte page holds, so
            // there are data pages beyond the first to damage.
            for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
            store->SetInt("coin", 50);
        }
        c.spoil(StoreFile(dir));
        std::ifstream before(StoreFile(dir), std::ios::binary);
        // Read after the spoiling and before the store opens: these are the bytes that the file
        // moved aside must still have.
        const std::string oldBytes((std::istreambuf_iterator<char>(before)), {});

        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir.Path());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("could not be read")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0];
        EXPECT_TRUE(store->IsOpen());
        EXPECT_EQ(store->GetInt("coin", 0), 0);
        EXPECT_FALSE(store->HasKey("key1"));

        const auto aside = AsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], store->MovedAsidePath());
        EXPECT_TRUE(log.Contains(aside[0].string()));
        std::ifstream kept(aside[0], std::ios::binary);
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two
        // binary files.
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(kept)), {}) == oldBytes) << "the moved file changed";

        // The new store works and keeps what it is given.
        store->SetInt("coin", 3);
        // Closing commits the new value; without it the next opening would not find the 3.
        store.reset();
        EXPECT_EQ(SqlitePreferenceStore::Open(dir.Path())->GetInt("coin", 0), 3);
    }
}

TEST(SqlitePreferenceStoreTest, AValueOfTheWrongKindReadsAsItsDefaultAndTheRestLoads) {
    struct Case {
        const char* key;
        const char* spoil;
        const char* storedAfter;  // the row as the file keeps it, "kind|type of value"
    };
    // The kinds stored are 0 for an integer, 1 for a float and 2 for a text. Besides plain type
    // clashes there are values of the right type but out of range: 5000000000 is above the int32_t
    // maximum of 2147483647, and 1e300 is above the largest float, about 3.4e38. One case changes
    // only the kind and leaves the value an integer.
    const std::vector<Case> cases = {
        {"coin", "UPDATE prefs SET value = 'many' WHERE key = 'coin'", "0|text"},
        {"coin", "UPDATE prefs SET value = 12.5 WHERE key = 'coin'", "0|real"},
        {"coin", "UPDATE prefs SET value = 5000000000 WHERE key = 'coin'", "0|integer"},
        {"coin", "UPDATE prefs SET kind = 2 WHERE key = 'coin'", "2|integer"},
        {"coin", "UPDATE prefs SET value = x'00ff' WHERE key = 'coin'", "0|blob"},
        {"fov_seting", "UPDATE prefs SET value = 'wide' WHERE key = 'fov_seting'", "1|text"},
        {"fov_seting", "UPDATE prefs SET value = 1e300 WHERE key = 'fov_seting'", "1|real"},
        {"standing_land_id", "UPDATE prefs SET value = 7 WHERE key = 'standing_land_id'", "2|integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoil);
        testsupport::TempDir dir;
        {
            auto store = SqlitePreferenceStore::Open(dir.Path());
            store->SetInt("coin", 50);
            store->SetFloat("fov_seting", 0.25f);
            store->SetString("standing_land_id", "L3");
            store->SetInt("day_login", 12);
        }
        RunSql(StoreFile(dir), c.spoil);

        engine::LogCapture log;
        {
            auto store = SqlitePreferenceStore::Open(dir.Path());
            ASSERT_TRUE(store->IsOpen());
            EXPECT_TRUE(store->MovedAsidePath().empty());
            EXPECT_TRUE(AsideFiles(dir.Path()).empty());
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\" is not of its stated kind")) << log.Lines()[0];
            EXPECT_FALSE(store->HasKey(c.key));
            EXPECT_EQ(store->GetInt("day_login", 0), 12);
            for (const char* other : {"coin", "fov_seting", "standing_land_id"}) {
                if (std::string(other) != c.key) {
                    EXPECT_TRUE(store->HasKey(other)) << other;
                }
            }
            // Changes a sound key, so that closing the store writes to the file while the bad row
            // is in it. The query below then shows that this save left the bad row alone.
            store->SetInt("day_login", 13);
        }
        // The bad row is kept as it was found until the game writes that key.
        const std::string row = std::string("SELECT kind || '|' || typeof(value) FROM prefs WHERE key = '") + c.key + "'";
        EXPECT_EQ(RunSql(StoreFile(dir), row.c_str()), c.storedAfter);
        {
            auto store = SqlitePreferenceStore::Open(dir.Path());
            EXPECT_EQ(store->GetInt("day_login", 0), 13);
            // Written as a text whatever the key's kind was, so the new row has to replace both
            // the kind and the value.
            store->SetString(c.key, "rewritten");
        }
        auto store = SqlitePreferenceStore::Open(dir.Path());
        EXPECT_EQ(store->GetString(c.key, ""), "rewritten");
        EXPECT_EQ(log.Lines().size(), 2u) << "each opening with the bad row logs it once";
    }
}

// Fifteen keys are spoiled and "coin" is spared. The single line gives the total of 15 and ends
// with "and 5 more", which leaves ten to be named in it.
TEST(SqlitePreferenceStoreTest, SeveralBadValuesAreReportedInOneLine) {
    testsupport::TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        for (int i = 0; i < 15; ++i) store->SetInt(std::string("k").append(std::to_string(i)), i);
        store->SetInt("coin", 50);
    }
    RunSql(StoreFile(dir), "UPDATE prefs SET value = 'x' WHERE key <> 'coin'");
    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("15 saved values")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("and 5 more")) << log.Lines()[0];
    EXPECT_EQ(store->GetInt("coin", 0), 50);
    EXPECT_EQ(store->GetInt("k3", -1), -1);
}

// SQLite takes a file of zero bytes for a new, empty database, so it must be neither moved aside
// nor logged.
TEST(SqlitePreferenceStoreTest, AnEmptyFileIsANewStore) {
    testsupport::TempDir dir;
    std::ofstream(StoreFile(dir)).close();
    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_TRUE(store->IsOpen());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
}

TEST(SqlitePreferenceStoreTest, AFailedCommitIsReportedOnceAndRetriedWithNothingLost) {
    testsupport::TempDir dir;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    store->SetInt("coin", 10);
    ASSERT_TRUE(store->Commit());

    // Another process holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile(dir).c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write, and
    // the store's commit would go through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    engine::LogCapture log;
    store->SetInt("coin", 20);
    EXPECT_FALSE(store->Commit());
    // A change made between two failed commits has to join the one already waiting. Both are
    // looked for after the reopening.
    store->SetString("standing_land_id", "L2");
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(store->HasPendingChanges());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("saving failed")) << log.Lines()[0];
    EXPECT_EQ(store->GetInt("coin", 0), 20);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    // The count is that of the two Commit calls refused above, although only the first of them was
    // logged.
    EXPECT_TRUE(log.Contains("saved again after 2 failed attempts"));
    store.reset();

    auto reopened = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_EQ(reopened->GetInt("coin", 0), 20);
    EXPECT_EQ(reopened->GetString("standing_land_id", ""), "L2");
}

TEST(SqlitePreferenceStoreTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
    testsupport::TempDir dir;
    // A plain file stands where a folder is needed, so creating "skyclimb" beneath it fails for
    // root too, which a folder without write permission would not ensure.
    std::ofstream(dir.Path() / "file").close();
    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Path() / "file" / "skyclimb");
    EXPECT_FALSE(store->IsOpen());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be used"));
    store->SetInt("coin", 4);
    EXPECT_EQ(store->GetInt("coin", 0), 4);
    EXPECT_FALSE(store->Commit());
}

namespace {

// Runs `check` in a child process that cannot write what the test made read-only (a test run as
// root writes through any file mode, so the child then drops to the unprivileged "nobody");
// returns what `check` returned.
std::string RunUnprivileged(const fs::path& dir, const std::function<std::string()>& check) {
    constexpr uid_t Nobody = 65534;
    // Only root may give files away. The new owner can still reach the folder after the child
    // drops its rights, and the read-only modes then hold for it.
    if (geteuid() == 0) {
        ::chown(dir.c_str(), Nobody, Nobody);
        for (const auto& entry : fs::directory_iterator(dir)) ::chown(entry.path().c_str(), Nobody, Nobody);
    }
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
        const std::string result = check();
        if (write(ends[1], result.data(), result.size()) != static_cast<ssize_t>(result.size())) _exit(3);
        // Leaves at once, without the exit handlers and buffered output inherited from the test
        // process, which would otherwise run or be written twice.
        _exit(0);
    }
    // The parent must give up its own writing end, or the loop below would never see the end of
    // the data and would wait forever.
    close(ends[1]);
    std::string result;
    char buffer[256];
    // Reads until the child's end closes, and only then waits for the child: a result larger than
    // the pipe's buffer would otherwise block both processes. A child that stops early gives a
    // short or empty text, which fails the caller's comparison.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

} // namespace

TEST(SqlitePreferenceStoreTest, AReadOnlyStoreIsPlayedWithItsProgressAndNeverWritten) {
    struct Case {
        const char* name;
        bool folderReadOnly;
        bool walLeftBehind;  // the last session was killed before the WAL was copied in
    };
    const std::vector<Case> cases = {
        {"read-only file", false, false},
        {"read-only file and folder", true, false},
        {"read-only file and folder, with a killed session's WAL", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is made in one folder and played from another, because closing it folds the
        // log into the main file and removes it. Copies taken before that keep the state of a
        // killed session.
        testsupport::TempDir made, dir;
        {
            auto store = SqlitePreferenceStore::Open(made.Path());
            store->SetInt("coin", 50);
            store->SetString("standing_land_id", "L4");
            ASSERT_TRUE(store->Commit());
            // Copied while open: the files as a kill would leave them.
            if (c.walLeftBehind)
                for (const char* suffix : {"", "-wal", "-shm"})
                    fs::copy_file(made.Path() / (std::string(SqlitePreferenceStore::FileName) + suffix),
                                  dir.Path() / (std::string(SqlitePreferenceStore::FileName) + suffix));
        }
        // Copied after the store has closed, so the main file alone holds all the values.
        if (!c.walLeftBehind) fs::copy_file(StoreFile(made), StoreFile(dir));
        for (const auto& entry : fs::directory_iterator(dir.Path())) fs::permissions(entry.path(), fs::perms(0444));
        // Comes after the copying, since no file can be created in a folder with mode 0555 without
        // root's rights.
        fs::permissions(dir.Path(), fs::perms(c.folderReadOnly ? 0555 : 0755));
        const std::string before = Bytes(StoreFile(dir));

        // Failed assertions in the child would not reach the parent's test result, so the child
        // writes what it saw into one text and the parent compares that.
        const std::string seen = RunUnprivileged(dir.Path(), [&] {
            std::string out;
            engine::LogCapture log;
            {
                auto store = SqlitePreferenceStore::Open(dir.Path());
                out += "open=" + std::to_string(store->IsOpen()) + " readOnly=" + std::to_string(store->IsReadOnly());
                out += " coin=" + std::to_string(store->GetInt("coin", 0)) + " land=" + store->GetString("standing_land_id");
                store->SetInt("coin", 77);
                out += " commit=" + std::to_string(store->Commit()) + " coin=" + std::to_string(store->GetInt("coin", 0));
            }
            // Counted before the store is opened a second time below, so the expected single line
            // belongs to the first opening and the commit.
            out += " lines=" + std::to_string(log.Lines().size());
            out += " said=" + std::to_string(log.Contains("read-only") && log.Contains("progress will not be saved"));
            out += " reopened=" + std::to_string(SqlitePreferenceStore::Open(dir.Path())->GetInt("coin", 0));
            return out;
        });
        // The commit reports success and 77 is readable for the rest of the session, yet the next
        // opening gives 50 again because nothing reached the file.
        EXPECT_EQ(seen, "open=1 readOnly=1 coin=50 land=L4 commit=1 coin=77 lines=1 said=1 reopened=50");
        EXPECT_TRUE(Bytes(StoreFile(dir)) == before) << "the read-only store was written";
        EXPECT_TRUE(AsideFiles(dir.Path()).empty());
        // Restores write permission before the temporary folder goes out of scope, since entries
        // cannot be removed from a folder with mode 0555 without root's rights.
        fs::permissions(dir.Path(), fs::perms(0700));
    }
}

TEST(SqlitePreferenceStoreTest, AStoreSavedByAnEarlierBuildOpensWithEveryValue) {
    testsupport::TempDir dir;
    // The store opens a copy, so the fixture itself stays as it was for later runs.
    fs::copy_file(fs::path(SKYCLIMB_TEST_FIXTURES) / "saves" / SqlitePreferenceStore::FileName, StoreFile(dir));
    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store->GetInt("coin", 0), 1250);
    EXPECT_EQ(store->GetFloat("fov_seting", 0), 0.75f);
    EXPECT_EQ(store->GetString("standing_land_id"), "land_03");
    EXPECT_EQ(store->GetInt("FEATURE_OWNED_skin_ninja", 0), 1);
    EXPECT_EQ(store->GetString("last_time_login"), "{\"value\":-8584716142854775808}");
    EXPECT_EQ(store->GetString("TIME_START_COUNT_DOWN_KEYheart"), "2024-10-27T02:30:00.0000000+01:00");
    EXPECT_EQ(store->GetInt("day_login", 0), 12);
}

TEST(SqlitePreferenceStoreTest, TriggersPutInTheFileNeverRunWithTheStoresWrites) {
    testsupport::TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        store->SetInt("coin", 50);
        store->SetString("standing_land_id", "L4");
    }
    // If they ran, the first trigger would leave only the newly inserted row, and the second would
    // abort any deletion and so fail the commit that carries it.
    RunSql(StoreFile(dir),
           "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; END;"
           "CREATE TRIGGER keep BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("coin", 60);
        EXPECT_TRUE(store->Commit());
        store->DeleteKey("standing_land_id");
        EXPECT_TRUE(store->Commit());
        // The key was deleted and committed just above, so saving it has to insert a new row. With
        // the first trigger active that would wipe "coin", which is why its value is checked at
        // the end.
        store->SetString("standing_land_id", "L5");
    }
    auto store = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt("coin", 0), 60);
    EXPECT_EQ(store->GetString("standing_land_id"), "L5");
}

// A link among the parent folders is accepted without a warning, unlike a link in place of the
// store's own files, and the data lands in the folder it points to.
TEST(SqlitePreferenceStoreTest, AFolderReachedThroughALinkKeepsProgress) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "real" / "home");
    fs::create_directory_symlink(dir.Path() / "real" / "home", dir.Path() / "home");
    const fs::path data = dir.Path() / "home" / ".local" / "skyclimb";
    {
        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(data);
        EXPECT_TRUE(store->IsOpen());
        EXPECT_TRUE(store->KeepsProgress());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        store->SetInt("coin", 21);
        EXPECT_TRUE(store->Commit());
    }
    EXPECT_EQ(SqlitePreferenceStore::Open(data)->GetInt("coin", 0), 21);
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "real" / "home" / ".local" / "skyclimb" / SqlitePreferenceStore::FileName));
}

TEST(SqlitePreferenceStoreTest, AStoreFileOrJournalThatIsALinkIsNeverFollowed) {
    // The suffixes stand for the database, its write-ahead log and its shared-memory file. Each is
    // tried alone, because a link at any one of them must keep the store from saving.
    for (const char* linked : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(std::string("prefs.db") + linked);
        testsupport::TempDir dir;
        const fs::path elsewhere = dir.Path() / "elsewhere";
        std::ofstream(elsewhere) << "someone else's file";
        fs::create_directory(dir.Path() / "data");
        fs::create_symlink(elsewhere, dir.Path() / "data" / (std::string(SqlitePreferenceStore::FileName) + linked));
        {
            engine::LogCapture log;
            auto store = SqlitePreferenceStore::Open(dir.Path() / "data");
            EXPECT_FALSE(store->KeepsProgress());
            // The message is built only when the check fails, and the log may then be empty, so
            // the first line is taken only if there is one.
            EXPECT_TRUE(log.Contains("link")) << (log.Lines().empty() ? "" : log.Lines()[0]);
            store->SetInt("coin", 5);
            store->Commit();
        }
        EXPECT_EQ(Bytes(elsewhere), "someone else's file");
    }
}

TEST(SqlitePreferenceStoreTest, AStoreSQLiteWillNotWriteIsCopiedIntoANewOneWithEveryValue) {
    testsupport::TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Path());
        store->SetInt("coin", 640);
        store->SetString("standing_land_id", "city_3");
        ASSERT_TRUE(store->Commit());
    }
    {
        // The file's write version: above 2 only a newer SQLite may write it.
        std::fstream io(StoreFile(dir), std::ios::in | std::ios::out | std::ios::binary);
        // Only the write version at offset 18 changes. The read version in the next byte keeps its
        // value, so SQLite can still read the rows that have to be copied.
        io.seekp(18);
        io.put('\x03');
    }
    const std::string before = Bytes(StoreFile(dir));
    {
        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir.Path());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("could not be written")) << log.Lines()[0];
        EXPECT_TRUE(store->KeepsProgress());
        EXPECT_EQ(store->GetInt("coin", 0), 640);
        store->SetInt("coin", 641);
        EXPECT_TRUE(store->Commit());
        // Still the one line from opening: the commit into the new store adds no message.
        EXPECT_EQ(log.Lines().size(), 1u);
        const auto aside = AsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Bytes(aside[0]) == before) << "the old file changed";
    }
    auto reopened = SqlitePreferenceStore::Open(dir.Path());
    EXPECT_EQ(reopened->GetInt("coin", 0), 641);
    EXPECT_EQ(reopened->GetString("standing_land_id"), "city_3");
}

// Three mismatched reads give two lines, one for each key, because the second read of "coin" is
// not logged again. The text "999999" is not converted to a number; the caller gets its default.
TEST(SqlitePreferenceStoreTest, AValueReadAsAnotherKindIsNamedInOneWarning) {
    testsupport::TempDir dir;
    auto store = SqlitePreferenceStore::Open(dir.Path());
    store->SetString("coin", "999999");
    store->SetInt("standing_land_id", 4);
    engine::LogCapture log;
    EXPECT_EQ(store->GetInt("coin", 0), 0);
    EXPECT_EQ(store->GetInt("coin", 0), 0);
    EXPECT_EQ(store->GetString("standing_land_id", "hub"), "hub");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("\"coin\" is a text, not an integer")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("\"standing_land_id\" is an integer, not a text")) << log.Lines()[1];
}
