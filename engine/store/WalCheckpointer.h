#pragma once
#include "engine/platform/BackgroundWork.h"
#include "engine/store/SqliteHandle.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Vorlund::Engine {

// Keeps WAL checkpoints out of the writer's calls. SQLite's automatic checkpoint stalls a commit now
// and then, so it is off: a commit that leaves the WAL past CHECKPOINT_FRAMES starts a background
// job (see BackgroundWork), unless one is already under way, and the job runs a PASSIVE checkpoint
// on a connection of its own, which never holds up the writer. A commit during a pass asks for no
// other: the WAL is still long at the next commit, which asks again. Checkpoint() runs a full one
// on the caller's thread.
//
// The job touches nothing but its own connection, and never logs: a failure it meets is reported
// by the next Checkpoint().
class WalCheckpointer {
public:
    static constexpr int CHECKPOINT_FRAMES = 1000;

    // Watches the commits of `writer`, a WAL connection to the database at `path`. Answers null
    // (with a warning) when a second connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(sqlite3* writer, const std::filesystem::path& path);

    // Stops watching, waits for a pass under way, then checkpoints.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Copies the whole WAL into the database and empties it; waits for a background pass in
    // progress. For pauses and quitting, not for the frame.
    void Checkpoint();

private:
    WalCheckpointer(sqlite3* writer, SqliteDatabase connection);
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames);
    void Request() noexcept;
    void RunPass();
    int Pass(int mode);

    sqlite3* writer;
    SqliteDatabase connection;  // used under passMutex only
    std::mutex passMutex;
    std::atomic<bool> passing{false};  // a pass job is started and has not ended
    std::atomic<int> backgroundError{SQLITE_OK};
    BackgroundWork::Task pass;  // the latest pass job; touched on the writer's thread only
};

}  // namespace Vorlund::Engine
