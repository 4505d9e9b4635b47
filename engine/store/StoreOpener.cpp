#include "engine/store/StoreOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/FileBackup.h"
#include "engine/platform/SaveProblems.h"
#include "engine/platform/WebStorage.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace Vorlund::Engine {

namespace {

namespace fs = std::filesystem;

// Long enough to ride out another process (a profile listing) reading the file; it never applies
// while the game is the only user.
constexpr int BUSY_TIMEOUT_MS = 2000;

// A browser copies the data folder to IndexedDB whole files at a time, at moments of its own. With a
// rollback journal the database is all in its one file between statements, and a copy holds only
// what changed; a WAL would be copied whole after every write, and could be caught in a copy apart
// from the checkpoint that emptied it. Nor is there a thread there for checkpoints.
constexpr bool USE_WAL = !WebStorage::ACTIVE;

enum class OUTCOME { OPENED, CORRUPT, FAILED };

struct Attempt {
    OUTCOME outcome = OUTCOME::FAILED;
    SqliteDatabase db;
    std::string reason;
    bool wal = false;
};

struct Status {
    int code = SQLITE_OK;
    std::string message;
    explicit operator bool() const { return code == SQLITE_OK; }
};

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Status Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    Status status{code, error ? error : (code == SQLITE_OK ? "" : sqlite3_errstr(code))};
    sqlite3_free(error);
    return status;
}

// Runs a statement and hands back the first column of its first row.
Status QueryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (code == SQLITE_OK) {
        code = sqlite3_step(raw);
        if (code == SQLITE_ROW) {
            const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            text = column ? column : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    return {code, code == SQLITE_OK ? "" : sqlite3_errmsg(db)};
}

Attempt Fail(const Status& status) {
    return {IsCorruption(status.code) ? OUTCOME::CORRUPT : OUTCOME::FAILED, nullptr, status.message};
}

Attempt TryOpen(const fs::path& path, const StoreOpener::Schema& schema) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDatabase db(raw);
    if (code != SQLITE_OK) return Fail({code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)});
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {OUTCOME::FAILED, nullptr, "the file is read-only"};
    // Until the file has passed its checks, closing must leave it and its WAL as they are: SQLite
    // would otherwise copy the WAL into a damaged file and delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);

    // Checked before anything is written, so that a file that will not be used stays untouched.
    std::string check;
    if (Status s = QueryText(db.get(), "PRAGMA quick_check", check); !s) return Fail(s);
    if (check != "ok") return {OUTCOME::CORRUPT, nullptr, check};
    if (Status s = Exec(db.get(), schema.create); !s) return Fail(s);
    // A table of the same name from some other program would make every later statement fail.
    if (Status s = Exec(db.get(), schema.probe); !s) {
        return {OUTCOME::FAILED, nullptr, std::string(schema.mismatch) + ": " + s.message};
    }

    std::string journalMode;
    if (Status s = QueryText(db.get(), USE_WAL ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", journalMode);
        !s)
        return Fail(s);
    if (Status s = Exec(db.get(), "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0"); !s) return Fail(s);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {OUTCOME::OPENED, std::move(db), "", journalMode == "wal"};
}

// Copies what a readable file holds into the database in memory.
bool CopyInto(sqlite3* memory, const fs::path& path, const StoreOpener::Schema& schema) {
    std::string reason;
    SqliteDatabase source = StoreOpener::OpenReadOnly(path, reason, schema);
    if (!source) return false;
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source.get(), "main");
    if (!backup) return false;
    const int step = sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK && step == SQLITE_DONE;
}

}  // namespace

const StoreOpener::Schema StoreOpener::KEY_VALUE{
    "Key-value store",
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
    "SELECT key, type, value FROM entries LIMIT 0",
    "not a key-value store",
};

StoreOpener::Result StoreOpener::Open(const fs::path& path, const Schema& schema) {
    // The file is left as it is; what the run writes lasts until it ends.
    const auto inMemory = [&](const std::string& reason) {
        SaveProblems::Report(path, reason,
                             fmt::format("{} \"{}\" {}; keeping values in memory for this run", schema.title,
                                         path.string(), reason));
        return OpenInMemory(schema);
    };
    // A file that is whole but cannot be written (a read-only folder or file): the run plays on
    // from its values rather than from a fresh start.
    const auto copyInMemory = [&](const std::string& reason) {
        Result memory = OpenInMemory(schema);
        const bool copied = CopyInto(memory.db.get(), path, schema);
        SaveProblems::Report(path, reason,
                             fmt::format("{} \"{}\" {}; keeping values in memory for this run{}", schema.title,
                                         path.string(), reason, copied ? ", starting from the file's" : ""));
        return memory;
    };
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return inMemory("cannot be opened (cannot create its folder: " + error.message() + ")");

    Attempt attempt = TryOpen(path, schema);
    if (attempt.outcome == OUTCOME::CORRUPT) {
        // SQLite's side files go along: left beside a fresh file they would be replayed into it.
        const std::optional<fs::path> moved = FileBackup::MoveAside(path, error, {"-wal", "-shm", "-journal"});
        if (!moved) {
            return inMemory("is corrupt (" + attempt.reason + ") and cannot be moved aside (" + error.message() +
                            ")");
        }
        Log::Error("{} \"{}\" is corrupt ({}); moved it to \"{}\" and started an empty store",
                   schema.title, path.string(), attempt.reason, moved->string());
        attempt = TryOpen(path, schema);
    }
    if (attempt.outcome != OUTCOME::OPENED) return copyInMemory("cannot be opened (" + attempt.reason + ")");
    if (USE_WAL && !attempt.wal) {
        Log::Warning("{} \"{}\" cannot use a write-ahead log; writes go straight to the file",
                     schema.title, path.string());
    }
    return {std::move(attempt.db), false, attempt.wal};
}

StoreOpener::Result StoreOpener::OpenInMemory(const Schema& schema) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDatabase db(raw);
    const Status status = code == SQLITE_OK ? Exec(db.get(), schema.create) : Status{code, sqlite3_errstr(code)};
    if (!status) {
        // Only an exhausted memory gets here; there is nothing left to run the game on.
        Log::Error("{} cannot be created in memory: {}", schema.title, status.message);
        std::abort();
    }
    return {std::move(db), true, false};
}

namespace {

// A reader of a database in WAL mode leaves an empty -wal and -shm behind. Without a log or a
// journal beside it the file holds everything, and is read as unchanging: no side files at all.
// With one (the game has it open, or was stopped) it is read with them, as SQLite keeps them.
std::string ReadOnlyUri(const fs::path& path) {
    std::error_code error;
    const bool whole = !fs::exists(path.string() + "-wal", error) && !fs::exists(path.string() + "-journal", error);
    std::string uri = path.is_absolute() ? "file://" : "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + (whole ? "?immutable=1" : "?mode=ro");
}

}  // namespace

SqliteDatabase StoreOpener::OpenReadOnly(const fs::path& path, std::string& reason, const Schema& schema) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        reason = error ? error.message() : "no such file";
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(ReadOnlyUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteDatabase db(raw);
    Status status{code, code == SQLITE_OK ? "" : (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code))};
    if (status) {
        sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
        std::string check;
        status = QueryText(db.get(), "PRAGMA quick_check", check);
        if (status && check != "ok") status = {SQLITE_CORRUPT, check};
    }
    if (status) {
        if (Status s = Exec(db.get(), schema.probe); !s) {
            status = {s.code, std::string(schema.mismatch) + ": " + s.message};
        }
    }
    if (status) return db;
    reason = IsCorruption(status.code) ? "corrupt (" + status.message + ")" : status.message;
    return nullptr;
}

}  // namespace Vorlund::Engine
