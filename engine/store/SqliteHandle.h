#pragma once
#include <cstddef>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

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

// Binds a text the statement reads before the text goes away.
inline void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would take for NULL.
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// A text column as it is stored, embedded NULs included; "" for NULL.
inline std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace Vorlund::Engine
