#pragma once
#include "engine/store/SqliteHandle.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace Vorlund::Engine {

// Keeps WAL checkpoints out of the writer's calls. SQLite's automatic checkpoint stalls a commit now
// and then, so it is off: a commit that leaves the WAL past CHECKPOINT_FRAMES only raises a flag
// (lock-free), and a worker thread with a connection of its own runs a PASSIVE checkpoint, which
// never holds up the writer. Checkpoint() runs a full one on the caller's thread.
//
// The worker touches nothing but its own connection, and never logs: a failure it meets is
// reported by the next Checkpoint().
class WalCheckpointer {
public:
    static constexpr int CHECKPOINT_FRAMES = 1000;

    // Watches the commits of `writer`, a WAL connection to the database at `path`. Answers null
    // (with a warning) when a second connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(sqlite3* writer, const std::filesystem::path& path);

    // Stops watching, joins the worker, then checkpoints.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Copies the whole WAL into the database and empties it; waits for a background pass in
    // progress. For pauses and quitting, not for the frame.
    void Checkpoint();

private:
    enum class SIGNAL : int { IDLE, REQUESTED, STOPPING };

    WalCheckpointer(sqlite3* writer, SqliteDatabase connection);
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames);
    void Request() noexcept;
    void Run();
    int Pass(int mode);

    sqlite3* writer;
    SqliteDatabase connection;  // used under passMutex only
    std::mutex passMutex;
    std::atomic<SIGNAL> signal{SIGNAL::IDLE};
    std::atomic<int> backgroundError{SQLITE_OK};
    std::thread worker;
};

}  // namespace Vorlund::Engine
