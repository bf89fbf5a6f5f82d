#include "engine/services/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/services/StoreCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// "SkyC": marks the file as this game's preference store.
constexpr int ApplicationId = 0x536B7943;
constexpr int SchemaVersion = 1;
// A store held by another process fails fast; the next frame retries.
constexpr int BusyTimeoutMs = 20;

enum Kind : int { IntKind = 0, FloatKind = 1, StringKind = 2 };

constexpr int UpsertBatchRows = 32;

std::string UpsertBatchSql() {
    std::string sql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)";
    for (int row = 1; row < UpsertBatchRows; ++row) sql += ", (?, ?, ?)";
    return sql;
}

bool IsContentError(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* message = sqlite3_errmsg(db);
        if (message != nullptr && text != message) text += std::string(": ") + message;
    }
    return text;
}

// Creates the missing folders of `dir`, each readable by its owner only.
bool MakeFolders(const fs::path& dir, std::string& reason) {
    fs::path current;
    for (const fs::path& part : dir) {
        current /= part;
        if (current == current.root_path()) continue;
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = "cannot create folder " + current.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        reason = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// A row's value when it is of its stated kind: integers within 32 bits, floats within a float's
// range (or the text "NaN", as a NaN is saved), strings.
std::optional<PreferenceStore::Value> ReadValue(sqlite3_stmt* select) {
    const int kind = sqlite3_column_int(select, 1);
    const int type = sqlite3_column_type(select, 2);
    if (kind == IntKind && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        // A float keeps infinities; a finite number past its range (1e300) is no saved float.
        const double value = sqlite3_column_double(select, 2);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    }
    if (kind == FloatKind && type == SQLITE_TEXT &&
        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)), "NaN") == 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (kind == StringKind && type == SQLITE_TEXT)
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                           static_cast<size_t>(sqlite3_column_bytes(select, 2)));
    return std::nullopt;
}

void ReportUnreadableValues(const fs::path& path, const std::vector<std::string>& keys) {
    constexpr size_t Named = 10;
    std::string names;
    for (size_t i = 0; i < keys.size() && i < Named; ++i) names += (i > 0 ? ", \"" : "\"") + keys[i] + "\"";
    if (keys.size() > Named) names += " and " + std::to_string(keys.size() - Named) + " more";
    const std::string what =
        keys.size() == 1
            ? "the saved value " + names + " is not of its stated kind and reads as its default"
            : std::to_string(keys.size()) + " saved values (" + names +
                  ") are not of their stated kind and read as their defaults";
    Log::Warning("Preference store " + path.string() + ": " + what);
}

// A "file:" URI naming `path` that SQLite reads as a file nothing else changes.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.string() + suffix); }

} // namespace

fs::path SqlitePreferenceStore::DefaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "skyclimb";
    const char* home = std::getenv("HOME");
    std::string homeDir = home != nullptr && home[0] == '/' ? home : "";
    if (homeDir.empty()) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr)
            homeDir = found->pw_dir;
    }
    if (homeDir.empty()) return {};
    return fs::path(homeDir) / ".local" / "share" / "skyclimb";
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& directory) {
    const bool defaultPlace = directory.empty();
    fs::path dir = defaultPlace ? DefaultDirectory() : directory;
    std::string reason;
    if (dir.empty()) {
        Log::Error("Preference store: no data folder (neither XDG_DATA_HOME nor HOME is set); progress is not saved");
        return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(fs::path(FileName)));
    }
    if (!MakeFolders(dir, reason)) {
        Log::Error("Preference store " + (dir / FileName).string() + " cannot be used (" + reason +
                   "); progress is not saved");
        return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(dir / FileName));
    }
    if (defaultPlace) ::chmod(dir.c_str(), 0700);
    // SQLite refuses a path with a link anywhere in it once links are refused for the file; a
    // home or data folder reached through a link is common, so the folder is resolved first.
    std::error_code ec;
    if (fs::path real = fs::canonical(dir, ec); !ec) dir = std::move(real);
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(dir / FileName));

    OpenResult result = store->TryOpen(reason);
    if (result == OpenResult::Unwritable) {
        store->MoveIntoNewFile(reason);
        return store;
    }
    if (result == OpenResult::Unreadable) {
        store->Close();
        store->MoveAside();
        if (store->movedAside.empty()) {
            Log::Error("Preference store " + store->Location() + " could not be read (" + reason +
                       ") nor moved aside; starting from defaults, progress is not saved");
            return store;
        }
        Log::Error("Preference store " + store->Location() + " could not be read (" + reason + "); moved it to " +
                   store->movedAside.string() + " and starting from defaults");
        result = store->TryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        store->Close();
        Log::Error("Preference store " + store->Location() + " cannot be used (" + reason + "); progress is not saved");
        return store;
    }
    if (store->readOnly) {
        Log::Warning("Preference store " + store->Location() + " is read-only (" + reason +
                     "); playing with its progress, but progress will not be saved");
        return store;
    }
    store->StartCheckpointer();
    return store;
}

void SqlitePreferenceStore::MoveIntoNewFile(const std::string& why) {
    KeyMap<Value> kept = TakeValues();
    const size_t count = kept.size();
    Close();
    MoveAside();
    std::string reason;
    if (movedAside.empty() || TryOpen(reason) != OpenResult::Ok) {
        Close();
        RestoreAsPending(std::move(kept));
        Log::Error("Preference store " + Location() + " cannot be written (" + why + ") nor replaced" +
                   (reason.empty() ? std::string() : " (" + reason + ")") +
                   "; playing with its progress, but progress is not saved");
        return;
    }
    RestoreAsPending(std::move(kept));
    const bool saved = Commit();
    Log::Warning("Preference store " + Location() + " could not be written (" + why + "); moved it to " +
                 movedAside.string() + " and " + (saved ? "copied" : "is copying") + " its " + std::to_string(count) +
                 " values into a new store");
    StartCheckpointer();
}

void SqlitePreferenceStore::StartCheckpointer() {
    std::string reason;
    checkpointer = StoreCheckpointer::Start(path, reason);
    // Commits then only write into the WAL, which the checkpointer alone syncs and copies. Without
    // it the connection keeps syncing at checkpoints itself, which can stall a frame.
    if (checkpointer != nullptr) {
        const int rc = sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return;
        reason = ErrorText(db, rc);
        checkpointer.reset();
    }
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=1000", nullptr, nullptr, nullptr);
    Log::Warning("Preference store " + Location() + ": no background checkpoints (" + reason +
                 "); commits sync on the game's thread");
}

bool SqlitePreferenceStore::WaitUntilDurable() { return checkpointer != nullptr && checkpointer->WaitUntilDurable(); }

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path) : path(std::move(path)) {}

bool SqlitePreferenceStore::KeepsProgress() const { return db != nullptr && !readOnly; }

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Commit();
    Close();
}

bool SqlitePreferenceStore::Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = ErrorText(db, rc);
    return false;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(std::string& reason) {
    std::string whyReadOnly;
    if (const OpenResult file = OpenFile(reason, whyReadOnly); file != OpenResult::Ok) return file;
    if (Connect(path.string(), readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, reason) != SQLITE_OK)
        return OpenResult::Unavailable;
    bool fresh = false;
    if (const OpenResult checked = CheckStoreIsOurs(reason, fresh); checked != OpenResult::Ok) return checked;
    if (readOnly) {
        const OpenResult loaded = LoadRows(reason, fresh);
        if (loaded == OpenResult::Ok) reason = whyReadOnly;
        return loaded;
    }
    // A file we may write that SQLite will not (a header that asks for a newer SQLite to write
    // it): its values are read, and the caller moves them into a new file.
    if (sqlite3_db_readonly(db, "main") == 1) {
        const OpenResult loaded = LoadRows(reason, fresh);
        if (loaded != OpenResult::Ok) return loaded;
        reason = "SQLite will not write this file";
        return OpenResult::Unwritable;
    }
    if (const OpenResult journal = UseWal(reason); journal != OpenResult::Ok) return journal;
    if (fresh)
        if (const OpenResult created = CreateSchema(reason); created != OpenResult::Ok) return created;
    if (const OpenResult loaded = LoadRows(reason, false); loaded != OpenResult::Ok) return loaded;
    return PrepareStatements(reason);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenFile(std::string& reason, std::string& whyReadOnly) {
    // SQLite would follow a journal left as a link to another file; only the folder may be
    // reached through links (it was resolved at open).
    for (const char* suffix : {"-wal", "-shm"}) {
        struct stat info {};
        if (::lstat(WithSuffix(path, suffix).c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            reason = WithSuffix(path, suffix).filename().string() + " is a link";
            return OpenResult::Unavailable;
        }
    }
    // Created here rather than by SQLite so that the file (and the journal files SQLite gives the
    // same mode) is private from the first byte.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    readOnly = false;
    if (fd < 0) {
        const int error = errno;
        reason = error == ELOOP ? "the store file is a link" : std::strerror(error);
        whyReadOnly = reason;
        // A store the player may not write (its mode, a read-only file system) is still played.
        if (error == EACCES || error == EPERM || error == EROFS)
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return OpenResult::Unavailable;
        readOnly = true;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && (info.st_mode & 0077) != 0) ::fchmod(fd, readOnly ? info.st_mode & 0700 : 0600);
    ::close(fd);
    if (!regular) {
        reason = "not a regular file";
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

int SqlitePreferenceStore::Connect(const std::string& name, int flags, std::string& reason) {
    const int code = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) reason = ErrorText(db, code);
    // The file comes from outside: triggers or views someone put in it never run with our
    // statements, which then do exactly what they say.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    return code;
}

int SqlitePreferenceStore::Run(const char* sql, std::string* firstColumn, std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW && firstColumn != nullptr) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstColumn = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code != SQLITE_OK) reason = ErrorText(db, code);
    sqlite3_finalize(statement);
    return code;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CheckStoreIsOurs(std::string& reason, bool& fresh) {
    // Only reads until the file is known to be ours: a file moved aside stays as it was found.
    std::string answer;
    int rc = Run("PRAGMA integrity_check", &answer, reason);
    // In a folder the player may not write either, SQLite cannot make the WAL's index; a store
    // that was closed properly has no WAL, and the file alone holds everything.
    if (readOnly && ((rc & 0xFF) == SQLITE_CANTOPEN || (rc & 0xFF) == SQLITE_READONLY) &&
        !fs::exists(WithSuffix(path, "-wal"))) {
        sqlite3_close_v2(db);
        db = nullptr;
        if (Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, reason) != SQLITE_OK)
            return OpenResult::Unavailable;
        rc = Run("PRAGMA integrity_check", &answer, reason);
    }
    if (rc != SQLITE_OK) return Failed(rc);
    if (answer != "ok") {
        reason = "integrity check failed: " + answer;
        return OpenResult::Unreadable;
    }
    std::string applicationId, version, objects;
    if ((rc = Run("PRAGMA application_id", &applicationId, reason)) != SQLITE_OK ||
        (rc = Run("PRAGMA user_version", &version, reason)) != SQLITE_OK ||
        (rc = Run("SELECT count(*) FROM sqlite_schema", &objects, reason)) != SQLITE_OK)
        return Failed(rc);
    fresh = applicationId == "0" && version == "0" && objects == "0";
    if (!fresh && applicationId != std::to_string(ApplicationId)) {
        reason = "not a Skyclimb preference store";
        return OpenResult::Unreadable;
    }
    if (!fresh && version != std::to_string(SchemaVersion)) {
        reason = "unknown store version " + version;
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::UseWal(std::string& reason) {
    std::string answer;
    if (const int rc = Run("PRAGMA journal_mode=WAL", &answer, reason); rc != SQLITE_OK) return Failed(rc);
    if (answer != "wal") {
        reason = "cannot use a WAL journal (journal mode " + answer + ")";
        return OpenResult::Unavailable;
    }
    // With WAL, NORMAL keeps every commit through a crash of the game; only a power cut can lose
    // the last commits, and it never corrupts the store.
    if (const int rc = Run("PRAGMA synchronous=NORMAL", nullptr, reason); rc != SQLITE_OK) return Failed(rc);
    return OpenResult::Ok;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CreateSchema(std::string& reason) {
    // The pragmas take constant values: nothing from outside reaches this SQL.
    const char* create =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind BETWEEN 0 AND 2), "
        "value ANY NOT NULL) STRICT, WITHOUT ROWID";
    char* message = nullptr;
    const std::string script = std::string("BEGIN IMMEDIATE; ") + create + "; PRAGMA application_id=" +
                               std::to_string(ApplicationId) + "; PRAGMA user_version=" +
                               std::to_string(SchemaVersion) + "; COMMIT;";
    const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    reason = message != nullptr ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Failed(rc);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::PrepareStatements(std::string& reason) {
    if (!Prepare(begin, "BEGIN IMMEDIATE", reason) || !Prepare(commit, "COMMIT", reason) ||
        !Prepare(rollback, "ROLLBACK", reason) ||
        !Prepare(upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", reason) ||
        !Prepare(upsertBatch, UpsertBatchSql().c_str(), reason) ||
        !Prepare(remove, "DELETE FROM prefs WHERE key = ?1", reason) ||
        !Prepare(removeAll, "DELETE FROM prefs", reason))
        return OpenResult::Unreadable;
    return OpenResult::Ok;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Failed(int rc) {
    return IsContentError(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::LoadRows(std::string& reason, bool empty) {
    if (empty) {
        LoadValues({});
        return OpenResult::Ok;
    }
    KeyMap<Value> stored;
    std::vector<std::string> unreadable;
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        reason = "unexpected schema: " + ErrorText(db, rc);
        return OpenResult::Unreadable;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        if (std::optional<Value> value = ReadValue(select)) stored.insert_or_assign(std::move(key), std::move(*value));
        else unreadable.push_back(std::move(key));
    }
    if (rc != SQLITE_DONE) reason = ErrorText(db, rc);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsContentError(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
    // One bad value costs only itself: its row stays as it is until the game writes the key again.
    if (!unreadable.empty()) ReportUnreadableValues(path, unreadable);
    LoadValues(std::move(stored));
    return OpenResult::Ok;
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&begin, &commit, &rollback, &upsert, &upsertBatch, &remove, &removeAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db != nullptr) sqlite3_close_v2(db);
    db = nullptr;
    // After the store's own connection, so that the checkpointer's, closing last, empties the WAL.
    checkpointer.reset();
}

void SqlitePreferenceStore::MoveAside() {
    const fs::path base = WithSuffix(path, ".unreadable-" + TimeStamp());
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n)
        target = WithSuffix(base, std::string(1, '-').append(std::to_string(n)));
    if (::rename(path.c_str(), target.c_str()) != 0) return;
    // The journal belongs to the moved file; the shared-memory index is rebuilt from it.
    ::rename(WithSuffix(path, "-wal").c_str(), WithSuffix(target, "-wal").c_str());
    ::unlink(WithSuffix(path, "-shm").c_str());
    movedAside = target;
}

bool SqlitePreferenceStore::Persist(const Changes& changes, std::string& error) {
    if (db == nullptr) {
        error = "the store file is not open";
        return false;
    }
    // Said once at open: the changes of this run live in memory only.
    if (readOnly) return true;
    auto step = [&](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc == SQLITE_DONE) return true;
        error = ErrorText(db, rc);
        return false;
    };
    // Binds one row of an upsert at parameters first..first+2 (bound text lives in `changes`).
    auto bindRow = [](sqlite3_stmt* statement, int first, const std::string& key, const Value& value) {
        sqlite3_bind_text(statement, first, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(statement, first + 1, IntKind);
            sqlite3_bind_int(statement, first + 2, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, first + 1, FloatKind);
            // SQLite turns a NaN into NULL; it is kept as text instead.
            if (std::isnan(*f)) sqlite3_bind_text(statement, first + 2, "NaN", 3, SQLITE_STATIC);
            else sqlite3_bind_double(statement, first + 2, *f);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(statement, first + 1, StringKind);
            sqlite3_bind_text(statement, first + 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    };

    // In key order, so that neighbouring rows are written together.
    sortedChanges.clear();
    for (const auto& change : changes.keys) sortedChanges.push_back(&change);
    std::sort(sortedChanges.begin(), sortedChanges.end(), [](const auto* a, const auto* b) { return a->first < b->first; });

    if (!step(begin)) return false;
    bool ok = !changes.clearAll || step(removeAll);
    // Writes go in statements of `UpsertBatchRows` rows, which costs far less per row.
    int rowsInBatch = 0;
    for (auto next = sortedChanges.begin(); ok && next != sortedChanges.end(); ++next) {
        const std::string& key = (*next)->first;
        const std::optional<Value>& value = (*next)->second;
        if (!value) {
            sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = step(remove);
            continue;
        }
        bindRow(upsertBatch, rowsInBatch * 3 + 1, key, *value);
        if (++rowsInBatch == UpsertBatchRows) {
            ok = step(upsertBatch);
            rowsInBatch = 0;
        }
    }
    // The rows of an unfilled batch go one by one.
    for (auto next = sortedChanges.rbegin(); ok && rowsInBatch > 0; ++next) {
        if (!(*next)->second) continue;
        bindRow(upsert, 1, (*next)->first, *(*next)->second);
        ok = step(upsert);
        --rowsInBatch;
    }
    for (sqlite3_stmt* statement : {upsertBatch, upsert, remove}) sqlite3_clear_bindings(statement);
    if (ok && step(commit)) {
        if (checkpointer != nullptr) {
            checkpointer->Committed();
            if (std::optional<std::string> failure = checkpointer->TakeFailure())
                Log::Warning("Preference store " + Location() + ": a background checkpoint failed (" + *failure +
                             "); commits are kept in the WAL and copied later");
        }
        return true;
    }
    const std::string reason = error;
    if (!sqlite3_get_autocommit(db)) step(rollback);
    error = reason;
    return false;
}

} // namespace engine
