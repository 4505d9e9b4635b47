/*
 * Checks the listing of the stored profile: one line for each entry, sorted by key, with its type
 * and a remark where the game would read something else than what is stored. Tests fill the SQLite
 * file through the game's own store, or with raw SQL for rows of the wrong kind, and compare the
 * whole text. Listing has to work while a store holds the file open. The parameterised test feeds
 * it files it can't use and expects one line, return value 1 and an untouched folder.
 */
#include "app/ProfileTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "tests/support/AnalyticsRecorder.h"

// The program's sources are not a library of their own; the tool is compiled into this test.

namespace Vorlund::App {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Brackwater::ARCHIVE_TYPE;
using Brackwater::LocalDateTime;
using Brackwater::UserProfile;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FileNames(const fs::path& dir) {
    std::set<std::string> names;
    // Iterating a missing folder would throw; an empty set lets it be compared like any other.
    if (!fs::exists(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

class ProfileToolTest : public ::testing::Test {
protected:
    ProfileToolTest() {
        std::string pattern = (fs::temp_directory_path() / "tollybrook-profile-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the six X characters, so it
        // needs a buffer it may change.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dataDir = pattern;
    }
    ~ProfileToolTest() override {
        // With an error code, a failed removal doesn't throw, which inside a destructor would end
        // the whole test program.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    std::string Print(const fs::path& dir, int expectedCode) {
        std::ostringstream out;
        EXPECT_EQ(PrintProfile(dir, out), expectedCode);
        return out.str();
    }

    fs::path dataDir;
    fs::path file() const { return dataDir / PROFILE_FILE_NAME; }
};

TEST_F(ProfileToolTest, ListsWhatTheGameStoredSortedWithTypes) {
    // A fixed time makes the stime row predictable: 10:20:30 on 1 January 2026 is the 1767262830
    // expected below.
    Engine::ManualClock clock(LocalDateTime::FromFields({2026, 1, 1, 10, 20, 30}).Seconds());
    Engine::Clock::Install(&clock);
    Testing::AnalyticsRecorder analytics;
    analytics.Install();
    auto store = std::make_unique<Engine::KeyValueStore>(file());
    Engine::Prefs::Install(store.get());
    UserProfile::UpdateMoney();
    UserProfile::CheckInPassedCase(0);
    UserProfile::CheckInPassedCase(3);
    UserProfile::SetAchievementProgress(ARCHIVE_TYPE::LUCKY_NUMBER, 0.25f);
    Brackwater::Util::SaveTime(false);
    store->SetString("note", "two\nlines \"quoted\"");

    const std::string expected =
        "apro$7 float 0.25\n"
        "money int 5\n"
        "note string \"two\\nlines \\\"quoted\\\"\"\n"
        "passed0 int 1\n"
        "passed3 int 1\n"
        "pin int 50\n"
        "stime int 1767262830\n"
        "trace string \"|:0:3\"\n";
    EXPECT_EQ(Print(dataDir, 0), expected) << "while the game holds the store open";

    // The test owns both the store and the clock, so they are uninstalled before the store is
    // destroyed and nothing is left pointing at them.
    Engine::Prefs::Install(nullptr);
    Engine::Clock::Install(nullptr);
    store.reset();
    EXPECT_EQ(Print(dataDir, 0), expected) << "after the game has closed it";
    EXPECT_EQ(FileNames(dataDir), std::set<std::string>{PROFILE_FILE_NAME}) << "no side files left behind";
}

// SQLite is handed the file as an address, where these characters have a meaning of their own.
TEST_F(ProfileToolTest, AFolderNameWithAddressCharactersIsReadAsItIs) {
    // In an SQLite address a question mark starts the parameters, a hash starts the fragment and
    // %20 means a space. Passed on without escaping, this name would lead to another path.
    const fs::path odd = dataDir / "odd?name#1%20";
    { Engine::KeyValueStore(odd / PROFILE_FILE_NAME).SetInt("money", 5); }
    EXPECT_EQ(Print(odd, 0), "money int 5\n");
    EXPECT_EQ(FileNames(odd), std::set<std::string>{PROFILE_FILE_NAME});
}

// Rows another program (or an older or newer game) may have left: each is shown as it is
// stored, with what the game would read where that differs, and none is left out.
TEST_F(ProfileToolTest, ShowsRowsTheGameWouldNotReadAsTheyAreAndFlagsThem) {
    { Engine::KeyValueStore store(file()); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // The second column is the type code: 0 for int, 1 for float, 2 for string, with 7 outside the
    // known ones. SQLite's flexible column typing lets a value of another kind sit beside a code.
    const char* rows =
        "INSERT INTO entries (key, type, value) VALUES"
        " ('money', 0, 1e300), ('lives', 0, 'abc'), ('pin', 0, 5000000000), ('stime', 0, 1767262830),"
        " ('apro$1', 1, 0.25), ('apro$2', 1, NULL), ('apro$3', 1, 1e300), ('apro$4', 1, 'x'),"
        " ('trace', 2, 12), ('note', 2, 'ok'), ('later', 7, 5)";
    ASSERT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    // The game's readings follow from SQLite's conversions. 5000000000 keeps its low 32 bits:
    // 5000000000 - 4294967296 = 705032704. 1e300 as an integer is capped at the largest 64-bit
    // one, whose low 32 bits are all ones, hence -1; as a float it overflows to inf. Text without
    // leading digits gives 0.
    EXPECT_EQ(Print(dataDir, 0),
              "apro$1 float 0.25\n"
              "apro$2 float null\n"  // a NaN, as the store keeps it
              "apro$3 float 1e+300 (out of range; the game reads inf)\n"
              "apro$4 float \"x\" (stored as a text; the game reads 0)\n"
              "later type 7 5 (unknown type; the game reads no value here)\n"
              "lives int \"abc\" (stored as a text; the game reads 0)\n"
              "money int 1e+300 (stored as a real; the game reads -1)\n"
              "note string \"ok\"\n"
              "pin int 5000000000 (out of range; the game reads 705032704)\n"
              "stime int 1767262830\n"
              "trace string 12 (stored as an integer; the game reads \"12\")\n");
}

// One way for the file to be unusable. The prepare function gets a path where no file exists yet,
// and reason is a piece of text the printed line must contain.
struct UnreadableCase {
    const char* name;
    void (*prepare)(const fs::path& file);
    const char* reason;
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

const UnreadableCase UNREADABLE_CASES[] = {
    {"Missing", [](const fs::path&) {}, "no such file"},
    {"Garbage",
     [](const fs::path& file) {
         std::string bytes(8192, '\0');
         // A formula instead of random numbers gives the same bytes in each run. They begin 0,
         // 138, 25, which isn't the text an SQLite file starts with.
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         std::ofstream(file, std::ios::binary) << bytes;
     },
     "corrupt"},
    {"DamagedPage",
     [](const fs::path& file) {
         {
             // 300 values of 100 characters make over 30000 bytes, so the file reaches well past
             // the place damaged below. The inner scope closes the store before the file is
             // written to directly.
             Engine::KeyValueStore store(file);
             for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
         }
         // Opening for reading as well as writing keeps the content; writing alone would empty the
         // file.
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         // With pages of 4096 bytes this is the start of the fourth, so the header on the first
         // page stays intact and the file still looks like a database.
         out.seekp(3 * 4096);
         out << std::string(64, '\xa5');
     },
     "corrupt"},
    {"OtherDatabase",
     [](const fs::path& file) {
         // A well-formed database with a different table: opening it succeeds, so only its content
         // can tell that it isn't a profile.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     },
     "not a key-value store"},
};

class UnreadableProfileTest : public ProfileToolTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableProfileTest, IsExplainedInOneLineAndLeftAsItIs) {
    GetParam().prepare(file());
    const bool existed = fs::exists(file());
    const std::string bytes = existed ? ReadFile(file()) : "";
    const std::set<std::string> before = FileNames(dataDir);

    const std::string out = Print(dataDir, 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_THAT(out, HasSubstr(file().string()));
    EXPECT_THAT(out, HasSubstr(GetParam().reason));

    EXPECT_EQ(fs::exists(file()), existed);
    if (existed) {
        // Compared inside EXPECT_TRUE, because a failing EXPECT_EQ would print both binary
        // contents.
        EXPECT_TRUE(ReadFile(file()) == bytes) << "the file is not changed";
    }
    // Names are compared as well as bytes, since SQLite can leave -wal and -shm files beside a
    // database without changing it.
    EXPECT_EQ(FileNames(dataDir), before) << "nothing is moved, and no side files are left";
}

// The case's name becomes the end of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Damage, UnreadableProfileTest, ::testing::ValuesIn(UNREADABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });



}  // namespace
}  // namespace Vorlund::App
