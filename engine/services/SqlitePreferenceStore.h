// The preference store on disk: one SQLite database (WAL journal) in the user's data folder.
// Values are read once at open; every commit is one transaction, written into the WAL without
// waiting for the disk, so it survives the game being killed as soon as `Commit` returns; a
// `StoreCheckpointer` makes it safe from a power cut within a second, off the game's thread. A file that is not a store of
// ours (not a database, another schema, a failed integrity check) is moved aside with a time
// stamp and the game goes on from defaults; the moved file is never touched again. A single value
// not of its stated kind costs only itself: it reads as its default (one log line at open) and
// its row stays as it is until the game writes that key.
#pragma once

#include "engine/services/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreCheckpointer;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.db";

    // `$XDG_DATA_HOME/skyclimb`, else `~/.local/share/skyclimb`.
    static std::filesystem::path DefaultDirectory();
    // Opens (creating when needed) `directory/prefs.db`; an empty directory means the default one.
    // Never fails: a store that cannot be used is reported in one log line, and the values then
    // live in memory for this run.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& directory = {});

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::string Location() const override { return path.string(); }
    bool KeepsProgress() const override;
    const std::filesystem::path& Path() const { return path; }
    // False when the file could not be used and values are kept in memory only.
    bool IsOpen() const { return db != nullptr; }
    // A file the player may not write is read, played with, and never written: its commits keep
    // the changes in memory only (said in one log line at open).
    bool IsReadOnly() const { return readOnly; }
    // Waits until every commit so far is in the database file itself (tests); false when the
    // store has no checkpointer or the checkpoint failed.
    bool WaitUntilDurable();
    // Where an unreadable file found at open was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return movedAside; }

protected:
    bool Persist(const Changes& changes, std::string& error) override;

private:
    explicit SqlitePreferenceStore(std::filesystem::path path);
    // Unwritable: ours and read, but SQLite will not write it.
    enum class OpenResult { Ok, Unreadable, Unwritable, Unavailable };
    // The steps of opening the file, in order; each gives the reason when it fails.
    OpenResult TryOpen(std::string& reason);
    OpenResult OpenFile(std::string& reason, std::string& whyReadOnly);
    int Connect(const std::string& name, int flags, std::string& reason);
    OpenResult CheckStoreIsOurs(std::string& reason, bool& fresh);
    OpenResult UseWal(std::string& reason);
    OpenResult CreateSchema(std::string& reason);
    OpenResult PrepareStatements(std::string& reason);
    // Runs one statement of constant text; `firstColumn` receives the first row's first column.
    int Run(const char* sql, std::string* firstColumn, std::string& reason);
    static OpenResult Failed(int rc);
    // Moves an unwritable file aside and its values, all of them, into a new file.
    void MoveIntoNewFile(const std::string& why);
    // Reads every row into memory (none when the file is `empty`).
    OpenResult LoadRows(std::string& reason, bool empty);
    void StartCheckpointer();
    void Close();
    void MoveAside();
    bool Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason);

    std::filesystem::path path;
    std::filesystem::path movedAside;
    sqlite3* db = nullptr;
    bool readOnly = false;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* upsertBatch = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::vector<const KeyMap<std::optional<Value>>::value_type*> sortedChanges;
    std::unique_ptr<StoreCheckpointer> checkpointer;
};

} // namespace engine
