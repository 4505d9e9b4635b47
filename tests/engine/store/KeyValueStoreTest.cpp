/*
 * Checks that a key-value store gives back what was put in, both from the open store and after the
 * file is closed and opened again. The fixture supplies a path inside a temporary folder and a log
 * capture that must still be empty when a test ends. The value cases feed one parameterised test,
 * which runs the same reads before and after reopening. The later tests compare file sizes to see
 * when written data moves from the write-ahead log into the database file, by an explicit call, a
 * worker thread or an idle moment on the main thread.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/MainThreadWork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

namespace Vorlund::Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using Entry = KeyValueStore::Entry;
using Value = KeyValueStore::Value;
using VALUE_TYPE = KeyValueStore::VALUE_TYPE;

// NaN is a value like any other here: it must come back as NaN.
bool SameFloat(float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// The index test comes first because std::get would throw on a value of another type. It also
// keeps an int 0 apart from a float 0.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) return SameFloat(*x, std::get<float>(b));
    return a == b;
}

// A store local to a test body is destroyed before TearDown runs, so lines logged while closing
// count as well.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // Ordinary use logs nothing.
    void TearDown() override { EXPECT_THAT(log.Lines(), IsEmpty()); }

    TempFolder folder;
    // Must stay below folder, since members are initialised in order of declaration and this one
    // reads folder.Path().
    fs::path file = folder.Path() / "data" / "tollybrook" / "profile.db";  // folders do not exist yet
    LogCapture log;
};

// One key and what is written under it; an empty stored means the key is never written. GoogleTest
// uses name as part of the test's name, so it has to be unique and made of letters and digits.
struct ValueCase {
    const char* name;
    std::string key;
    std::optional<Value> stored;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

// The values spell out their type because that picks the variant's alternative. The text with a
// NUL passes its length of 3, as the constructor would otherwise stop after "a".
const ValueCase VALUE_CASES[] = {
    {"Absent", "money", std::nullopt},
    {"Int", "money", std::int32_t{42}},
    {"IntZero", "pin", std::int32_t{0}},
    {"IntMin", "low", std::numeric_limits<std::int32_t>::min()},
    {"IntMax", "high", std::numeric_limits<std::int32_t>::max()},
    {"Float", "apro$7", 0.1f},
    {"FloatTiny", "tiny", std::numeric_limits<float>::denorm_min()},
    {"FloatMax", "huge", std::numeric_limits<float>::max()},
    {"FloatInfinity", "inf", -std::numeric_limits<float>::infinity()},
    {"FloatNaN", "nan", std::numeric_limits<float>::quiet_NaN()},
    {"Text", "trace", std::string("|:0:3:12")},
    {"EmptyText", "trace", std::string()},
    {"TextWithQuotes", "o'brien \"q\"", std::string("it's \"x\"'); DROP TABLE entries; --")},
    {"Unicode", "ключ 🌷", std::string("Тюльпан 🌷 ü 日本")},
    {"TextWithNul", "nul", std::string("a\0b", 3)},
    {"EmptyKey", "", std::int32_t{5}},
};

class KeyValueStoreValueTest : public KeyValueStoreTest, public ::testing::WithParamInterface<ValueCase> {
protected:
    // Each getter answers the stored value when the key holds its type, the default otherwise.
    void ExpectReads(const KeyValueStore& store) {
        const ValueCase& c = GetParam();
        // At most one of these three pointers is set, so for a stored int the float and string
        // getters are expected to answer their defaults.
        const auto* asInt = c.stored ? std::get_if<std::int32_t>(&*c.stored) : nullptr;
        const auto* asFloat = c.stored ? std::get_if<float>(&*c.stored) : nullptr;
        const auto* asString = c.stored ? std::get_if<std::string>(&*c.stored) : nullptr;

        EXPECT_EQ(store.HasKey(c.key), c.stored.has_value());
        EXPECT_EQ(store.GetInt(c.key), asInt ? *asInt : 0);
        // A stored 0 and a missing key both read as 0 above; the default of -7 tells them apart.
        // "fallback" does the same for the empty text.
        EXPECT_EQ(store.GetInt(c.key, -7), asInt ? *asInt : -7);
        EXPECT_PRED2(SameFloat, store.GetFloat(c.key), asFloat ? *asFloat : 0.0f);
        EXPECT_PRED2(SameFloat, store.GetFloat(c.key, 2.5f), asFloat ? *asFloat : 2.5f);
        EXPECT_EQ(store.GetString(c.key), asString ? *asString : "");
        EXPECT_EQ(store.GetString(c.key, "fallback"), asString ? *asString : "fallback");

        const std::vector<Entry> entries = store.Entries();
        // An assertion, so that entries[0] is not read from an empty list.
        ASSERT_EQ(entries.size(), c.stored ? 1u : 0u);
        if (c.stored) {
            EXPECT_EQ(entries[0].key, c.key);
            // Goes through SameValue because a plain comparison would fail for the NaN case.
            EXPECT_TRUE(SameValue(entries[0].value, *c.stored));
        }
    }
};

TEST_P(KeyValueStoreValueTest, ReadsBackWhatWasStoredAndDefaultsOtherwise) {
    {
        // The block closes this store before the file is opened again, so the second round of
        // reads depends on what reached the file.
        KeyValueStore store(file);
        if (GetParam().stored) SetValue(store, GetParam().key, *GetParam().stored);
        ExpectReads(store);
    }
    KeyValueStore reopened(file);
    ExpectReads(reopened);
}

INSTANTIATE_TEST_SUITE_P(Values, KeyValueStoreValueTest, ::testing::ValuesIn(VALUE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A key holds one value of one type: writing another type leaves no second entry behind, and the
// getter of the old type falls back to its default.
TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    KeyValueStore store(file);
    store.SetInt("k", 1);
    store.SetString("k", "one");

    // The default of -1 differs from the old value 1, so a leftover int would show.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "one");
    EXPECT_EQ(store.Entries(), (std::vector<Entry>{{"k", std::string("one")}}));

    store.SetFloat("k", 1.5f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetFloat("k"), 1.5f);
}

TEST_F(KeyValueStoreTest, EntriesListEveryKeyWithItsTypeInKeyOrder) {
    KeyValueStore store(file);
    // Written in the order c, a, b, so a list in order of insertion would not pass for one in key
    // order.
    store.SetInt("c", 3);
    store.SetString("a", "x");
    store.SetFloat("b", 0.5f);

    const std::vector<Entry> entries = store.Entries();
    EXPECT_EQ(entries, (std::vector<Entry>{{"a", std::string("x")}, {"b", 0.5f}, {"c", std::int32_t{3}}}));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Type(), VALUE_TYPE::STRING);
    EXPECT_EQ(entries[1].Type(), VALUE_TYPE::FLOAT);
    EXPECT_EQ(entries[2].Type(), VALUE_TYPE::INT);
}

TEST_F(KeyValueStoreTest, DeleteKeyRemovesThatKeyOnly) {
    {
        KeyValueStore store(file);
        store.SetInt("money", 5);
        store.SetInt("pin", 50);
        store.DeleteKey("money");
        // Deleting a key that was never set is allowed, and the check in TearDown makes sure that
        // it logs nothing.
        store.DeleteKey("never-set");
        EXPECT_FALSE(store.HasKey("money"));
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.Entries(), (std::vector<Entry>{{"pin", std::int32_t{50}}}));
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    {
        KeyValueStore store(file);
        store.SetInt("money", 5);
        store.SetFloat("apro$1", 0.5f);
        store.SetString("trace", "|:0");
        store.DeleteAll();
        EXPECT_THAT(store.Entries(), IsEmpty());
        // Writes a key that was just deleted; after reopening it must be the sole entry, so
        // neither the old rows nor the deletion may win over it.
        store.SetInt("money", 5);
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.Entries(), (std::vector<Entry>{{"money", std::int32_t{5}}}));
}

// The suffix goes after the whole name, giving "profile.db-wal"; replacing the extension would
// name another file.
fs::path WalOf(const fs::path& db) { return db.string() + "-wal"; }

TEST_F(KeyValueStoreTest, CheckpointMovesTheWalIntoTheFile) {
    KeyValueStore store(file);
    for (int i = 0; i < 100; ++i) store.SetInt("k" + std::to_string(i), i);
    // Shows that the writes are still in the log, so that the size of 0 below is the work of
    // Checkpoint.
    ASSERT_GT(fs::file_size(WalOf(file)), 0u);

    store.Checkpoint();

    // The log must be cut to nothing but still exist, as file_size throws for a missing file.
    EXPECT_EQ(fs::file_size(WalOf(file)), 0u);
    EXPECT_EQ(store.GetInt("k99"), 99);
}

// Automatic checkpoints are off, so only the worker can move a WAL that grows past its limit into
// the database file while the store stays open.
TEST_F(KeyValueStoreTest, BackgroundWorkerCheckpointsAGrowingWal) {
    KeyValueStore store(file);
    // Measured after opening and before the first write, so later growth comes from checkpointed
    // data.
    const std::uintmax_t emptySize = fs::file_size(file);
    const std::string text(200, 'x');
    // 3000 values of 200 bytes are 600,000 bytes of text, far above the 102,400 bytes of growth
    // asked for below.
    for (int i = 0; i < 3000; ++i) store.SetString("k" + std::to_string(i), text);

    // Generous: the worker runs as soon as it is scheduled; this only bounds a broken run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::file_size(file) <= emptySize && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(fs::file_size(file), emptySize + 100 * 1024);
    EXPECT_EQ(store.GetString("k2999"), text);
}

// The browser has no threads: the pass waits for the frame's idle moment, and a store closed
// before one runs it on the way out.
TEST_F(KeyValueStoreTest, WhereJobsRunOnTheMainThreadTheCheckpointRunsAtTheNextIdleMoment) {
    // Declared before the store and so destroyed after it: it is still in force when the store
    // closes.
    Testing::MainThreadWork browserLike;
    const std::string text(200, 'x');
    // Held in an optional so that the test can close the store with reset and open it again with
    // emplace.
    std::optional<KeyValueStore> store(std::in_place, file);
    const std::uintmax_t emptySize = fs::file_size(file);
    for (int i = 0; i < 3000; ++i) store->SetString("k" + std::to_string(i), text);
    // An exact match is possible here because nothing can run the pass until RunIdle is called on
    // this same thread.
    EXPECT_EQ(fs::file_size(file), emptySize);
    EXPECT_EQ(BackgroundWork::Queued(), 1u);  // one pass, however many commits asked for it

    // A budget of zero still runs the queued pass; otherwise a busy frame could put it off for
    // good.
    BackgroundWork::RunIdle(std::chrono::microseconds(0));
    EXPECT_GT(fs::file_size(file), emptySize + 100 * 1024);
    EXPECT_EQ(BackgroundWork::Queued(), 0u);

    for (int i = 0; i < 3000; ++i) store->SetString("m" + std::to_string(i), text);
    EXPECT_EQ(BackgroundWork::Queued(), 1u);
    store.reset();
    // Closing must leave no job in the queue, since that job would refer to a store that is gone.
    EXPECT_EQ(BackgroundWork::Queued(), 0u);
    store.emplace(file);
    EXPECT_EQ(store->GetString("m2999"), text);
}

TEST_F(KeyValueStoreTest, StoreWithoutFileKeepsValuesInMemory) {
    KeyValueStore store;
    store.SetInt("money", 5);
    // With no file there is nothing to move, yet the call must be harmless and log nothing.
    store.Checkpoint();

    EXPECT_TRUE(store.IsInMemory());
    EXPECT_EQ(store.GetInt("money"), 5);
}

}  // namespace
}  // namespace Vorlund::Engine
