/*
 * Keeps typed values in one SQLite table through five statements prepared once, when the store is
 * built, and reused by every call. Each call wraps its statement in a BoundStatement, binds the
 * key, steps it and reads or writes the row, so a statement must not be in use twice at the same
 * time. Getters go through Find, which checks the stored type code before a value is read. Changes
 * go through Execute, and only a successful one reaches Committed, which passes the news to the
 * platform's storage.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/platform/WebStorage.h"
#include "engine/store/StoreOpener.h"
#include "engine/store/WalCheckpointer.h"

#include <limits>
#include <optional>

namespace Vorlund::Engine {

namespace {

// A prepared statement in use: it is reset and its bindings cleared on leaving the scope, so texts
// can be bound without a copy and the statement is ready for the next call.
class BoundStatement {
public:
    explicit BoundStatement(sqlite3_stmt* statement) : statement(statement) {}
    ~BoundStatement() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;

    // The view's bytes are not copied, so they must stay alive until this object leaves its scope.
    void Bind(int index, std::string_view text) { BindText(statement, index, text); }
    void Bind(int index, std::int32_t value) { sqlite3_bind_int(statement, index, value); }
    // SQLite keeps a NaN as NULL; reading a float gives NaN back for it.
    void Bind(int index, float value) { sqlite3_bind_double(statement, index, value); }

    int Step() { return sqlite3_step(statement); }
    sqlite3_stmt* Get() const { return statement; }

private:
    sqlite3_stmt* statement;
};

float ColumnFloat(sqlite3_stmt* statement, int column) {
    // SQLite would convert NULL to 0.0, so the type is tested first to give back the NaN that was
    // stored.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(statement, column));
}

// Chooses the alternative by how SQLite holds this one column, not by the row's type code; NULL
// falls through to monostate.
KeyValueStore::StoredValue Stored(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return ColumnText(statement, column);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
            if (!bytes) return KeyValueStore::Blob{};  // an empty blob
            // Copied because SQLite's pointer lasts only until the statement steps on or is reset.
            return KeyValueStore::Blob{{bytes, bytes + sqlite3_column_bytes(statement, column)}};
        }
    }
    return std::monostate{};
}

int TypeCode(KeyValueStore::VALUE_TYPE type) { return static_cast<int>(type); }

// Reads the connection's latest error, so it must run straight after the failed step, before
// another SQLite call replaces the message.
void LogFailure(const std::filesystem::path& path, const BoundStatement& statement, const char* action,
                std::string_view key) {
    Log::Error("Key-value store \"{}\": cannot {} \"{}\": {}", path.string(), action, key,
               sqlite3_errmsg(sqlite3_db_handle(statement.Get())));
}

// Looks `key` up; answers whether it holds a value of `type` (of any type when none is given),
// leaving the row for the caller to read.
bool Find(const std::filesystem::path& path, BoundStatement& statement, std::string_view key,
          std::optional<KeyValueStore::VALUE_TYPE> type) {
    // Expects the statement that selects type as column 0 and value as column 1.
    statement.Bind(1, key);
    const int code = statement.Step();
    // A key stored as STRING (2) and asked for as INT (0) answers false, so GetInt gives its
    // default.
    if (code == SQLITE_ROW) return !type || sqlite3_column_int(statement.Get(), 0) == TypeCode(*type);
    // SQLITE_DONE only means that the key is absent, which is not an error and is not logged.
    if (code != SQLITE_DONE) LogFailure(path, statement, "read", key);
    return false;
}

// Answers whether the change was committed.
bool Execute(const std::filesystem::path& path, BoundStatement& statement, const char* action, std::string_view key) {
    // No transaction is opened around the statement, so SQLite commits it by itself before it
    // answers SQLITE_DONE. Deleting an absent key also ends this way and counts as a success.
    if (statement.Step() == SQLITE_DONE) return true;
    LogFailure(path, statement, action, key);
    return false;
}

// The type of `value` picks the Bind overload, so it has to agree with the type code passed beside
// it.
template <typename T>
bool Upsert(const std::filesystem::path& path, sqlite3_stmt* upsert, std::string_view key,
            KeyValueStore::VALUE_TYPE type, T value) {
    BoundStatement statement(upsert);
    statement.Bind(1, key);
    statement.Bind(2, TypeCode(type));
    statement.Bind(3, value);
    return Execute(path, statement, "write", key);
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(std::filesystem::path(), StoreOpener::OpenInMemory()) {}

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : KeyValueStore(path, StoreOpener::Open(path)) {}

// The result is marked as neither in memory nor WAL, so no checkpoint worker is started for it.
// The constructor used is private, which is why std::make_unique cannot build it.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenReadOnly(const std::filesystem::path& path, std::string& reason) {
    SqliteDatabase db = StoreOpener::OpenReadOnly(path, reason);
    if (!db) return nullptr;
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, StoreOpener::Result{std::move(db), false, false}));
}

KeyValueStore::KeyValueStore(std::filesystem::path filePath, StoreOpener::Result opened) : path(std::move(filePath)) {
    // The connection must be in place before the statements are prepared on it.
    db = std::move(opened.db);
    inMemory = opened.inMemory;

    const auto prepare = [this](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            // A null statement makes each call that uses it fail with a logged error.
            Log::Error("Key-value store \"{}\": cannot prepare \"{}\": {}", path.string(), sql, sqlite3_errmsg(db.get()));
        }
        return SqliteStatement(statement);
    };
    selectValue = prepare("SELECT type, value FROM entries WHERE key = ?1");
    // `excluded` is the row the insert offered, so type and value change together: a key holding
    // INT 3 that is set to the text "a" ends as type 2 with "a".
    upsertValue = prepare(
        "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    deleteValue = prepare("DELETE FROM entries WHERE key = ?1");
    deleteAll = prepare("DELETE FROM entries");
    selectAll = prepare("SELECT key, type, value FROM entries ORDER BY key");

    if (opened.wal) {
        checkpointer = WalCheckpointer::Start(db.get(), path);
        // The opener turned SQLite's automatic checkpoints off; without a worker they are turned
        // on again here, or the WAL would keep growing.
        if (!checkpointer) sqlite3_wal_autocheckpoint(db.get(), WalCheckpointer::CHECKPOINT_FRAMES);
    }
}

// Defined here because the header only declares WalCheckpointer, and destroying its unique_ptr
// needs the whole type.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    if (Upsert(path, upsertValue.get(), key, VALUE_TYPE::INT, value)) Committed();
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (Upsert(path, upsertValue.get(), key, VALUE_TYPE::FLOAT, value)) Committed();
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (Upsert(path, upsertValue.get(), key, VALUE_TYPE::STRING, value)) Committed();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    // Declared outside Find so that the row is still current when the value is read below; the
    // other getters do the same.
    BoundStatement statement(selectValue.get());
    if (!Find(path, statement, key, VALUE_TYPE::INT)) return defaultValue;
    return sqlite3_column_int(statement.Get(), 1);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    BoundStatement statement(selectValue.get());
    if (!Find(path, statement, key, VALUE_TYPE::FLOAT)) return defaultValue;
    return ColumnFloat(statement.Get(), 1);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    BoundStatement statement(selectValue.get());
    if (!Find(path, statement, key, VALUE_TYPE::STRING)) return std::string(defaultValue);
    return ColumnText(statement.Get(), 1);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    BoundStatement statement(selectValue.get());
    // With no type given, a row with an unknown type code counts as present as well.
    return Find(path, statement, key, std::nullopt);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    BoundStatement statement(deleteValue.get());
    statement.Bind(1, key);
    if (Execute(path, statement, "delete", key)) Committed();
}

void KeyValueStore::DeleteAll() {
    BoundStatement statement(deleteAll.get());
    // No key is bound here; "every key" only fills the key's place in a logged failure.
    if (Execute(path, statement, "delete", "every key")) Committed();
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() const {
    std::vector<Entry> entries;
    // The loop keeps the temporary vector alive, so keys and values can be moved out of its rows.
    for (Row& row : Rows()) {
        if (row.read) entries.push_back({std::move(row.key), std::move(*row.read)});
    }
    return entries;
}

// For a row of type 0 holding the text '12', `value` keeps the text while `read` holds the integer
// 12.
std::vector<KeyValueStore::Row> KeyValueStore::Rows() const {
    std::vector<Row> rows;
    BoundStatement statement(selectAll.get());
    int code;
    while ((code = statement.Step()) == SQLITE_ROW) {
        sqlite3_stmt* row = statement.Get();
        Row entry{ColumnText(row, 0), Stored(row, 1), Stored(row, 2), std::nullopt};
        // Read the way the getters read it, with SQLite's conversions (after the stored forms
        // are taken: a conversion changes the column).
        switch (static_cast<VALUE_TYPE>(sqlite3_column_int(row, 1))) {
            case VALUE_TYPE::INT: entry.read = static_cast<std::int32_t>(sqlite3_column_int(row, 2)); break;
            case VALUE_TYPE::FLOAT: entry.read = ColumnFloat(row, 2); break;
            case VALUE_TYPE::STRING: entry.read = ColumnText(row, 2); break;
        }
        // A type code outside the three cases, such as 7, leaves `read` empty, but the row is
        // still listed.
        rows.push_back(std::move(entry));
    }
    // A failed step ends the loop too; the rows gathered until then are still returned.
    if (code != SQLITE_DONE) {
        Log::Error("Key-value store \"{}\": cannot list the keys: {}", path.string(), sqlite3_errmsg(db.get()));
    }
    return rows;
}

void KeyValueStore::Committed() const {
    if (!inMemory) WebStorage::Persist();
}

void KeyValueStore::Checkpoint() {
    // Does nothing for a store without a worker: in memory, read-only, without a WAL, or when the
    // worker did not start.
    if (checkpointer) checkpointer->Checkpoint();
}

}  // namespace Vorlund::Engine
