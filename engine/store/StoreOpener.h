#pragma once
#include "engine/store/SqliteHandle.h"

#include <filesystem>
#include <string>

namespace Vorlund::Engine {

// Opens the database behind a KeyValueStore (or another SQLite file of the data folder) so that the
// game always gets a usable one: a corrupt file is moved aside (with its -wal/-shm) for a fresh one,
// and a file that cannot be used at all gives way to a database in memory. Each of those is one
// logged error.
class StoreOpener {
public:
    // The tables a file must hold. A file whose tables do not answer the probe is not used.
    struct Schema {
        const char* title;   // starts the messages: "Key-value store"
        const char* create;  // creates the missing tables
        const char* probe;   // fails unless the tables have the expected columns
        const char* mismatch;  // the reason given when the probe fails: "not a key-value store"
    };
    static const Schema KEY_VALUE;

    struct Result {
        SqliteDatabase db;
        bool inMemory = false;
        bool wal = false;  // write-ahead log in use (a file database on a file system with shared memory)
    };

    // Creates the parent folders; the connection is in WAL mode (a rollback journal in a browser,
    // see WebStorage), synchronous NORMAL, without automatic checkpoints, and holds the schema's
    // tables.
    static Result Open(const std::filesystem::path& path, const Schema& schema = KEY_VALUE);
    static Result OpenInMemory(const Schema& schema = KEY_VALUE);
    // Opens an existing file only to read it, as it is: nothing is created, repaired or moved aside,
    // and no side files are left behind. No database, with the reason, when the file is missing,
    // unreadable, corrupt or does not hold the schema's tables.
    static SqliteDatabase OpenReadOnly(const std::filesystem::path& path, std::string& reason,
                                       const Schema& schema = KEY_VALUE);
};

}  // namespace Vorlund::Engine
