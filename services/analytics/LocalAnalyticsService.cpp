/*
 * Records analytics events and user properties in a SQLite database and reads events back for
 * listings. Writing depends on two gates: CheckAndFixDependencies must have opened the database,
 * and collection must have been switched on. Until both hold, LogEvent and SetUserProperty return
 * without writing. One mutex guards the connection, its prepared statements, the user id and the
 * collecting flag, so opening and writing from different threads take turns. ReadEvents stands
 * apart: it opens a read-only connection of its own and touches none of that state.
 */
#include "services/analytics/LocalAnalyticsService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/StoreOpener.h"
#include "engine/store/WalCheckpointer.h"

namespace Vorlund::Analytics {

namespace {

namespace Log = Engine::Log;
using Engine::SqliteStatement;
using Engine::BindText;
using Engine::ColumnText;

// The value column has no declared type, so SQLite keeps an integer, float or text in the form it
// was bound. The events id is an alias of the rowid, which lets Insert learn the id of a new
// event. The LIMIT 0 queries return no rows but cannot be prepared when a table or column they
// name is missing.
const Engine::StoreOpener::Schema SCHEMA{
    "Analytics database",
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY, time REAL NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS event_parameters ("
    " event_id INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL, value,"
    " PRIMARY KEY (event_id, position)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS user_properties ("
    " name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, time REAL NOT NULL, user_id TEXT NOT NULL) WITHOUT ROWID",
    "SELECT id, time, user_id, name FROM events LIMIT 0;"
    "SELECT event_id, position, name, kind, value FROM event_parameters LIMIT 0;"
    "SELECT name, value, time, user_id FROM user_properties LIMIT 0",
    "not an analytics database",
};

// The persistent flag tells SQLite that the statement will be kept and reused. On failure the
// handle stays null, which callers test instead of a result code.
SqliteStatement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return SqliteStatement(statement);
}

// Runs a prepared statement once to its end and readies it for the next use.
bool Run(sqlite3_stmt* statement) {
    // Suits only statements that yield no rows: a returned row would count as a failure.
    if (!statement) return false;
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path database) : path(std::move(database)) {}

// Defaulted here because the header only declares WalCheckpointer, and unique_ptr needs the
// complete type to delete it.
LocalAnalyticsService::~LocalAnalyticsService() = default;

DEPENDENCY_STATUS LocalAnalyticsService::CheckAndFixDependencies() {
    std::lock_guard lock(mutex);
    if (db) return DEPENDENCY_STATUS::AVAILABLE;
    Engine::StoreOpener::Result opened = Engine::StoreOpener::Open(path, SCHEMA);
    db = std::move(opened.db);
    insertEvent = Prepare(db.get(), "INSERT INTO events (time, user_id, name) VALUES (?1, ?2, ?3)");
    insertParameter = Prepare(db.get(),
                              "INSERT INTO event_parameters (event_id, position, name, kind, value)"
                              " VALUES (?1, ?2, ?3, ?4, ?5)");
    upsertProperty = Prepare(db.get(),
                             "INSERT INTO user_properties (name, value, time, user_id) VALUES (?1, ?2, ?3, ?4)"
                             " ON CONFLICT (name) DO UPDATE SET value = excluded.value, time = excluded.time,"
                             " user_id = excluded.user_id");
    begin = Prepare(db.get(), "BEGIN");
    commit = Prepare(db.get(), "COMMIT");
    rollback = Prepare(db.get(), "ROLLBACK");
    // One missing statement is enough to drop the connection, so a non-null db means that all six
    // statements can be used without further checks. With db null, a later call starts again from
    // opening the file.
    if (!insertEvent || !insertParameter || !upsertProperty || !begin || !commit || !rollback) {
        Log::Error("Analytics database \"{}\": cannot prepare its statements: {}", path.string(),
                   sqlite3_errmsg(db.get()));
        db.reset();
        return DEPENDENCY_STATUS::UNAVAILABLE;
    }
    if (opened.wal) {
        checkpointer = Engine::WalCheckpointer::Start(db.get(), path);
        // Without the checkpointer, SQLite's automatic checkpoint takes over: a commit that leaves
        // at least CHECKPOINT_FRAMES frames in the log also copies them into the database.
        if (!checkpointer) sqlite3_wal_autocheckpoint(db.get(), Engine::WalCheckpointer::CHECKPOINT_FRAMES);
    }
    return DEPENDENCY_STATUS::AVAILABLE;
}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    collecting = enabled;
}

void LocalAnalyticsService::SetUserId(std::string_view id) {
    std::lock_guard lock(mutex);
    userId = id;
}

// The event row and its parameter rows share one transaction, so a reader finds the whole event or
// nothing of it. The mutex is held throughout because the statements and their bindings are
// shared.
void LocalAnalyticsService::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    std::lock_guard lock(mutex);
    if (!collecting || !db) return;
    if (!Run(begin.get())) return Report("begin recording", name);
    if (!Insert(name, parameters)) {
        Run(rollback.get());
        return Report("record event", name);
    }
    // A failed commit can leave the transaction open, for instance when the file is busy. The
    // rollback ends it; otherwise the next BEGIN would fail, as SQLite does not nest transactions.
    if (!Run(commit.get())) {
        Report("commit event", name);
        Run(rollback.get());
    }
}

// Expects the caller to hold the mutex and an open transaction. It stops at the first row that
// fails and leaves the earlier ones to the caller's rollback: if the third parameter fails, the
// event and two parameters are already inserted.
bool LocalAnalyticsService::Insert(std::string_view name, std::span<const EventParameter> parameters) {
    sqlite3_bind_double(insertEvent.get(), 1, Engine::Clock::Current().LocalNow());
    BindText(insertEvent.get(), 2, userId);
    BindText(insertEvent.get(), 3, name);
    if (!Run(insertEvent.get())) return false;
    const sqlite3_int64 eventId = sqlite3_last_insert_rowid(db.get());

    sqlite3_stmt* statement = insertParameter.get();
    for (size_t position = 0; position < parameters.size(); ++position) {
        const EventParameter& parameter = parameters[position];
        sqlite3_bind_int64(statement, 1, eventId);
        sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(position));
        BindText(statement, 3, parameter.Name);
        // The kind is stored as its enum number, so renumbering PARAMETER_KIND would change the
        // meaning of files already written.
        sqlite3_bind_int(statement, 4, static_cast<int>(parameter.Kind()));
        switch (parameter.Kind()) {
            case PARAMETER_KIND::INTEGER: sqlite3_bind_int64(statement, 5, std::get<int64_t>(parameter.Value)); break;
            case PARAMETER_KIND::FLOAT: sqlite3_bind_double(statement, 5, std::get<double>(parameter.Value)); break;
            case PARAMETER_KIND::TEXT: BindText(statement, 5, std::get<std::string>(parameter.Value)); break;
        }
        if (!Run(statement)) return false;
    }
    return true;
}

// Keeps one row per name: setting "level" to 3 and then to 4 leaves a single row with 4 and the
// later time and user id. A lone statement is its own transaction, so no BEGIN is needed.
void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex);
    if (!collecting || !db) return;
    sqlite3_stmt* statement = upsertProperty.get();
    BindText(statement, 1, name);
    BindText(statement, 2, value);
    sqlite3_bind_double(statement, 3, Engine::Clock::Current().LocalNow());
    BindText(statement, 4, userId);
    if (!Run(statement)) Report("set user property", name);
}

void LocalAnalyticsService::Report(const char* action, std::string_view name) const {
    Log::Error("Analytics database \"{}\": cannot {} \"{}\": {}", path.string(), action, name,
               sqlite3_errmsg(db.get()));
}

LocalAnalyticsService::Reading LocalAnalyticsService::ReadEvents(const std::filesystem::path& database,
                                                                 int lastN) {
    Reading reading;
    // Events read before a failure stay in the result, so callers must go by Ok and not by whether
    // Events is empty.
    const auto fail = [&](std::string reason) {
        reading.Error = std::move(reason);
        return reading;
    };
    std::string reason;
    Engine::SqliteDatabase db = Engine::StoreOpener::OpenReadOnly(database, reason, SCHEMA);
    if (!db) return fail(reason);

    // The inner query takes the newest rows and the outer one puts them back in order: with ids 1
    // to 10 and lastN 3 it picks 10, 9, 8 and returns 8, 9, 10. SQLite treats a negative limit as
    // no limit.
    SqliteStatement events = Prepare(db.get(),
                                     "SELECT id, time, user_id, name FROM"
                                     " (SELECT id, time, user_id, name FROM events ORDER BY id DESC LIMIT ?1)"
                                     " ORDER BY id");
    SqliteStatement parameters = Prepare(db.get(),
                                         "SELECT name, kind, value FROM event_parameters"
                                         " WHERE event_id = ?1 ORDER BY position");
    if (!events || !parameters) return fail(std::string(SCHEMA.mismatch) + ": " + sqlite3_errmsg(db.get()));

    sqlite3_bind_int(events.get(), 1, lastN);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(events.get())) == SQLITE_ROW) {
        StoredEvent event{sqlite3_column_int64(events.get(), 0), sqlite3_column_double(events.get(), 1),
                          ColumnText(events.get(), 2), ColumnText(events.get(), 3), {}};
        sqlite3_bind_int64(parameters.get(), 1, event.Id);
        int parameterStep = SQLITE_ROW;
        // Position counts the rows read, known or not. With an unknown kind in the second of three
        // rows, Parameters gets two entries and Unknown gets one with Position 1.
        for (std::size_t position = 0; (parameterStep = sqlite3_step(parameters.get())) == SQLITE_ROW; ++position) {
            sqlite3_stmt* row = parameters.get();
            EventParameter parameter{ColumnText(row, 0), {}};
            const int64_t kind = sqlite3_column_int64(row, 1);
            const bool known = kind >= 0 && kind <= static_cast<int64_t>(PARAMETER_KIND::TEXT);
            // An unknown kind keeps the value in the form SQLite holds it.
            const int storage = sqlite3_column_type(row, 2);
            const auto as = known ? static_cast<PARAMETER_KIND>(kind)
                            : storage == SQLITE_INTEGER ? PARAMETER_KIND::INTEGER
                            : storage == SQLITE_FLOAT   ? PARAMETER_KIND::FLOAT
                                                        : PARAMETER_KIND::TEXT;
            switch (as) {
                case PARAMETER_KIND::INTEGER: parameter.Value = sqlite3_column_int64(row, 2); break;
                case PARAMETER_KIND::FLOAT: parameter.Value = sqlite3_column_double(row, 2); break;
                case PARAMETER_KIND::TEXT: parameter.Value = ColumnText(row, 2); break;
            }
            if (known) {
                event.Parameters.push_back(std::move(parameter));
            } else {
                event.Unknown.push_back({position, kind, std::move(parameter)});
            }
        }
        if (parameterStep != SQLITE_DONE) return fail(sqlite3_errmsg(db.get()));
        // A stepped statement must be reset before it can be bound to the next event's id.
        sqlite3_reset(parameters.get());
        reading.Events.push_back(std::move(event));
    }
    if (step != SQLITE_DONE) return fail(sqlite3_errmsg(db.get()));
    reading.Ok = true;
    return reading;
}

}  // namespace Vorlund::Analytics
