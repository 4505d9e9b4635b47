/*
 * Checks what a store does when the file at its path is no usable store. One suite damages the
 * file first and expects it moved aside while a fresh store starts in its place; the other gives a
 * path that cannot become a store and expects values held in memory and the existing file
 * unchanged. Each suite runs one test body over a table of named functions that prepare the
 * folder. Bytes are read before the store is constructed and compared after it is destroyed, so
 * changes made on opening, writing or closing all count.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/engine/store/StoreTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace Vorlund::Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held; the temporary stream closes at the end of the statement, so the
// bytes are written out before a store opens the file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A closed store of several pages, all of it in the database file.
void WriteRealStore(const fs::path& file) {
    // 300 values of 100 bytes are 30,000 bytes, more than seven pages of 4096. The store closes on
    // return, before a case damages the file.
    KeyValueStore store(file);
    for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
}

struct CorruptionCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*damage)(const fs::path& file);
};
void PrintTo(const CorruptionCase& c, std::ostream* out) { *out << c.name; }

const CorruptionCase CORRUPTION_CASES[] = {
    {"Garbage",
     [](const fs::path& file) {
         WriteFile(file, RandomBytes(10000, 1));
         WriteFile(file.string() + "-wal", RandomBytes(5000, 2));
     }},
    {"Truncated",
     [](const fs::path& file) {
         WriteRealStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"DamagedPage",  // still opens; only the integrity check finds it
     [](const fs::path& file) {
         WriteRealStore(file);
         // Opened for reading as well as writing: with `out` alone the stream would empty the
         // file.
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         // Byte 12288, where the fourth page starts if pages are 4096 bytes.
         out.seekp(3 * 4096);
         out << std::string(64, '\xa5');
     }},
};

class CorruptStoreTest : public ::testing::TestWithParam<CorruptionCase> {
protected:
    TempFolder folder;
    // Built from `folder`, so it must stay declared after it.
    fs::path file = folder.Path() / "profile.db";
};

TEST_P(CorruptStoreTest, IsMovedAsideWithOneErrorAndAFreshStoreStarts) {
    GetParam().damage(file);
    const std::string damaged = ReadFile(file);
    std::map<std::string, std::string> sideFiles;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) sideFiles[suffix] = ReadFile(file.string() + suffix);
    }

    // Starts after the damage is done, so only lines from opening the damaged store onwards are
    // counted.
    LogCapture log;
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        EXPECT_THAT(store.Entries(), IsEmpty());
        store.SetInt("money", 5);
    }

    std::vector<fs::path> moved;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Side files moved along carry the same prefix; leaving them out makes the count one per
        // database.
        if (name.starts_with("profile.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            moved.push_back(entry.path());
        }
    }
    ASSERT_EQ(moved.size(), 1u);
    // Moved as found, for whoever wants to look into it.
    EXPECT_TRUE(ReadFile(moved[0]) == damaged);
    for (const auto& [suffix, bytes] : sideFiles) EXPECT_TRUE(ReadFile(moved[0].string() + suffix) == bytes) << suffix;

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Error);
    // The closing quote matters: without it the moved file's path, which begins with this one,
    // would match too.
    EXPECT_THAT(log.Lines()[0].text, HasSubstr('"' + file.string() + '"'));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr('"' + moved[0].string() + '"'));

    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("money"), 5);
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptStoreTest, ::testing::ValuesIn(CORRUPTION_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnusableCase {
    const char* name;
    // Prepares the folder; answers the store's path and a file that must stay as it is.
    std::pair<fs::path, fs::path> (*prepare)(const fs::path& folder);
};
void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

const UnusableCase UNUSABLE_CASES[] = {
    {"FolderIsAFile",
     [](const fs::path& folder) {
         WriteFile(folder / "data", "a file where the folder should be");
         // The parent of the store's path is a regular file, so no database can be created there.
         return std::pair{folder / "data" / "profile.db", folder / "data"};
     }},
    {"ForeignDatabase",  // some other program's database under the store's name
     [](const fs::path& folder) {
         const fs::path file = folder / "profile.db";
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // A sound SQLite database, so it is its table's columns that differ, not its bytes that
         // are damaged.
         sqlite3_exec(db, "CREATE TABLE entries (id INTEGER PRIMARY KEY, name TEXT);"
                          "INSERT INTO entries (name) VALUES ('theirs')", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return std::pair{file, file};
     }},
};

class UnusableStoreTest : public ::testing::TestWithParam<UnusableCase> {
protected:
    TempFolder folder;
};

TEST_P(UnusableStoreTest, FallsBackToMemoryWithOneErrorAndLeavesTheFileAlone) {
    const auto [path, untouched] = GetParam().prepare(folder.Path());
    const std::string before = ReadFile(untouched);
    // Without this, a file that was never prepared would read as empty both times and pass the
    // last comparison.
    ASSERT_FALSE(before.empty());

    LogCapture log;
    {
        KeyValueStore store(path);
        store.SetInt("money", 4);
        store.Checkpoint();

        EXPECT_TRUE(store.IsInMemory());
        EXPECT_EQ(store.GetInt("money"), 4);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Error);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr('"' + path.string() + '"'));
    EXPECT_TRUE(ReadFile(untouched) == before);
}

INSTANTIATE_TEST_SUITE_P(Causes, UnusableStoreTest, ::testing::ValuesIn(UNUSABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vorlund::Engine
