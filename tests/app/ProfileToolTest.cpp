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

class ProfileToolTest : public ::testing::Test {
protected:
    ProfileToolTest() {
        std::string pattern = (fs::temp_directory_path() / "tollybrook-profile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dataDir = pattern;
    }
    ~ProfileToolTest() override {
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

    Engine::Prefs::Install(nullptr);
    Engine::Clock::Install(nullptr);
    store.reset();
    EXPECT_EQ(Print(dataDir, 0), expected) << "after the game has closed it";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FileNames(const fs::path& dir) {
    std::set<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

struct UnreadableCase {
    const char* name;
    void (*prepare)(const fs::path& file);
    const char* reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

const UnreadableCase UNREADABLE_CASES[] = {
    {"Missing", [](const fs::path&) {}, "no such file"},
    {"Garbage",
     [](const fs::path& file) {
         std::string bytes(8192, '\0');
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         std::ofstream(file, std::ios::binary) << bytes;
     },
     "corrupt"},
    {"DamagedPage",
     [](const fs::path& file) {
         {
             Engine::KeyValueStore store(file);
             for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
         }
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         out.seekp(3 * 4096);
         out << std::string(64, '\xa5');
     },
     "corrupt"},
    {"OtherDatabase",
     [](const fs::path& file) {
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
        EXPECT_TRUE(ReadFile(file()) == bytes) << "the file is not changed";
    }
    for (const std::string& name : FileNames(dataDir)) {
        // SQLite may add its empty side files beside a database in WAL mode; nothing else appears.
        if (!before.contains(name)) {
            EXPECT_TRUE(name.ends_with("-wal") || name.ends_with("-shm")) << name;
        }
    }
    for (const std::string& name : before) EXPECT_TRUE(fs::exists(dataDir / name)) << name << " was moved";
}

INSTANTIATE_TEST_SUITE_P(Damage, UnreadableProfileTest, ::testing::ValuesIn(UNREADABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileToolTest, MissingDataFolderIsNotCreated) {
    const fs::path missing = dataDir / "nowhere";
    EXPECT_THAT(Print(missing, 1), HasSubstr("no such file"));
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace Vorlund::App
