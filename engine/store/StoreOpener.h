#pragma once
#include "engine/store/SqliteHandle.h"

#include <filesystem>

namespace Vorlund::Engine {

// Opens the database behind a KeyValueStore so that the game always gets a usable one: a corrupt
// file is moved aside (with its -wal/-shm) for a fresh one, and a file that cannot be used at all
// gives way to a database in memory. Each of those is one logged error.
class StoreOpener {
public:
    struct Result {
        SqliteDatabase db;
        bool inMemory = false;
        bool wal = false;  // write-ahead log in use (a file database on a file system with shared memory)
    };

    // Creates the parent folders; the connection is in WAL mode, synchronous NORMAL, without
    // automatic checkpoints, and holds the store's table.
    static Result Open(const std::filesystem::path& path);
    static Result OpenInMemory();
};

}  // namespace Vorlund::Engine
