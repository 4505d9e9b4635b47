#pragma once
#include <memory>
#include <sqlite3.h>

namespace Vorlund::Engine {

// Owning handles for SQLite objects, so every early return closes what it opened.
struct SqliteDatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteDatabaseCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace Vorlund::Engine
