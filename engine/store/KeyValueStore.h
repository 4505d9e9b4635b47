#pragma once
#include "engine/store/SqliteHandle.h"
#include "engine/store/StoreOpener.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vorlund::Engine {

class WalCheckpointer;

// Persistent 32-bit integers, 32-bit floats and texts by key, in a SQLite file.
//
// Every write is committed when the call returns: in the WAL file, which survives the process
// being killed (synchronous NORMAL: a power cut may lose the last writes, never corrupt the file).
// In a browser it is in the file, and in IndexedDB within a second (WebStorage).
// Checkpoints are kept off the frame (see WalCheckpointer); call Checkpoint() when the game is
// paused or quits. A corrupt file is moved aside for a fresh store, and a file that cannot be used
// gives way to a store in memory, each with a logged error, so opening always gives a usable store.
//
// Main-thread API: one thread makes every call. The background checkpoint worker shares nothing
// with it but an atomic flag.
class KeyValueStore {
public:
    // Numbers kept in the file, in the order of the alternatives of Value.
    enum class VALUE_TYPE : int { INT = 0, FLOAT = 1, STRING = 2 };
    using Value = std::variant<std::int32_t, float, std::string>;

    struct Entry {
        std::string key;
        Value value;
        VALUE_TYPE Type() const { return static_cast<VALUE_TYPE>(value.index()); }
        bool operator==(const Entry&) const = default;
    };

    // A store in memory only, for tests and tools.
    KeyValueStore();
    // Opens or creates the file, and its folders.
    explicit KeyValueStore(const std::filesystem::path& path);
    // The store of an existing file, only to read (see StoreOpener::OpenReadOnly); null, with the
    // reason, when the file cannot be read as a store. Its setters fail with a logged error.
    static std::unique_ptr<KeyValueStore> OpenReadOnly(const std::filesystem::path& path, std::string& reason);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holds one value of one type; setting it again replaces both. Reading a key that is
    // absent, or holds another type, answers the default.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A value as SQLite holds it in the file: NULL, an integer, a real, a text or a blob.
    struct Blob {
        std::vector<std::uint8_t> bytes;
        bool operator==(const Blob&) const = default;
    };
    using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
    // One row of the file as it is, with what the getter of its type code answers for it; none
    // when the code is not a VALUE_TYPE (the getters then answer their default).
    struct Row {
        std::string key;
        StoredValue type;
        StoredValue value;
        std::optional<Value> read;
    };

    // Every key with its value, ordered by key; rows of an unknown type code are left out.
    std::vector<Entry> Entries() const;
    // Every row, ordered by key: for tools that show a store as it is, whatever wrote it.
    std::vector<Row> Rows() const;

    // Moves the WAL into the database file and empties it. Takes milliseconds: call it when the
    // game is paused or quits (closing the store does it too).
    void Checkpoint();

    bool IsInMemory() const { return inMemory; }
    // The file asked for, also when the store fell back to memory; empty for a store made without one.
    const std::filesystem::path& Path() const { return path; }

private:
    KeyValueStore(std::filesystem::path path, StoreOpener::Result opened);
    // A change was committed to the file: the platform is told it is to be kept.
    void Committed() const;

    std::filesystem::path path;
    bool inMemory = true;
    SqliteDatabase db;
    SqliteStatement selectValue, upsertValue, deleteValue, deleteAll, selectAll;
    std::unique_ptr<WalCheckpointer> checkpointer;  // declared last: stops before the statements close
};

}  // namespace Vorlund::Engine
