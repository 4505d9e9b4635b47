#include "engine/store/WalCheckpointer.h"

#include "engine/core/Log.h"

#include <string>

namespace Vorlund::Engine {

namespace {
// Bounds how long a full checkpoint waits for another process's reader before settling for less.
constexpr int BUSY_TIMEOUT_MS = 250;
}

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(sqlite3* writer, const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDatabase connection(raw);
    sqlite3_stmt* query = nullptr;
    // Reading the journal mode makes the connection read the file, so that its first checkpoint finds the WAL.
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &query, nullptr);
    SqliteStatement statement(query);
    std::string mode;
    if (code == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0)) {
        mode = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    if (mode != "wal") {
        Log::Warning("Key-value store \"{}\": no connection for background checkpoints ({}); writes "
                     "checkpoint by themselves", path.string(), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
        return nullptr;
    }
    statement.reset();
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(writer, std::move(connection)));
}

WalCheckpointer::WalCheckpointer(sqlite3* writer, SqliteDatabase connection)
    : writer(writer), connection(std::move(connection)) {
    sqlite3_wal_hook(writer, &WalCheckpointer::OnCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(writer, nullptr, nullptr);
    BackgroundWork::Wait(pass);
    Checkpoint();
}

void WalCheckpointer::Checkpoint() {
    if (const int failed = backgroundError.exchange(SQLITE_OK); failed != SQLITE_OK) {
        Log::Warning("Key-value store: a background checkpoint failed: {}", sqlite3_errstr(failed));
    }
    std::lock_guard lock(passMutex);
    if (const int code = Pass(SQLITE_CHECKPOINT_TRUNCATE); code != SQLITE_OK && code != SQLITE_BUSY) {
        Log::Warning("Key-value store: checkpoint failed: {}", sqlite3_errmsg(connection.get()));
    }
}

// Runs inside the writer's commit, on its thread: it must stay cheap (a flag, now and then a job).
int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int frames) {
    if (frames >= CHECKPOINT_FRAMES) static_cast<WalCheckpointer*>(self)->Request();
    return SQLITE_OK;
}

void WalCheckpointer::Request() noexcept {
    if (passing.exchange(true, std::memory_order_acq_rel)) return;
    try {
        pass = BackgroundWork::Start([this] { RunPass(); });
    } catch (...) {
        passing.store(false, std::memory_order_release);  // out of memory: the next commit asks again
    }
}

void WalCheckpointer::RunPass() {
    {
        std::lock_guard lock(passMutex);
        if (const int code = Pass(SQLITE_CHECKPOINT_PASSIVE); code != SQLITE_OK && code != SQLITE_BUSY) {
            backgroundError.store(code, std::memory_order_relaxed);
        }
    }
    passing.store(false, std::memory_order_release);
}

int WalCheckpointer::Pass(int mode) {
    return sqlite3_wal_checkpoint_v2(connection.get(), nullptr, mode, nullptr, nullptr);
}

}  // namespace Vorlund::Engine
