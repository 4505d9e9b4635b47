/*
 * Plays the program once for two seconds, then runs its three inspection flags on the data folder
 * that run filled. The folder and the run's result are static, set up before the suite's first
 * test and shared from then on. The test reads the intact files first, then overwrites them one by
 * one and expects the matching tool to fail with a message that names the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ProgramRun.h"

using ::testing::HasSubstr;
using Vorlund::Testing::ProgramResult;
using Vorlund::Testing::RunProgram;

namespace {

// The inspection tools read what a real headless run left in its data folder.
class DataToolsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::remove_all(dataDir);
        played = RunProgram({"--headless", "--seconds", "2", "--data-dir", dataDir.string()});
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dataDir); }

    static ProgramResult Tool(const std::string& flag) { return RunProgram({flag, "--data-dir", dataDir.string()}); }
    static void Spoil(const std::string& file) {
        // SQLite may take pages from a leftover -wal file in place of those in the database, which
        // would hide the spoiling. Removing a file that doesn't exist is no error, so the JSON
        // file can go the same way.
        std::filesystem::remove(dataDir / (file + "-wal"));
        std::filesystem::remove(dataDir / (file + "-shm"));
        std::ofstream(dataDir / file, std::ios::trunc) << "this is not what the game wrote";
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    static inline std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tollybrook-data-tools-" + std::to_string(::getpid()));
    static inline ProgramResult played;
};

TEST_F(DataToolsTest, ListWhatTheRunStoredThenExplainSpoiledFiles) {
    ASSERT_EQ(played.exitCode, 0) << played.err;

    auto profile = Tool("--profile");
    EXPECT_EQ(profile.exitCode, 0) << profile.err;
    EXPECT_THAT(profile.out, HasSubstr("money int 5"));
    EXPECT_THAT(profile.out, HasSubstr("pin int 50"));

    auto analytics = Tool("--analytics");
    EXPECT_EQ(analytics.exitCode, 0) << analytics.err;
    EXPECT_THAT(analytics.out, HasSubstr("trace_event"));

    auto notifications = Tool("--notifications");
    EXPECT_EQ(notifications.exitCode, 0) << notifications.err;
    EXPECT_THAT(notifications.out, HasSubstr("game_channel_0"));
    EXPECT_THAT(notifications.out, HasSubstr("08:00:00"));

    struct Spoiled {
        const char* flag;
        const char* file;
    };
    for (const Spoiled& s : {Spoiled{"--profile", "profile.db"}, Spoiled{"--analytics", "analytics.db"},
                             Spoiled{"--notifications", "notifications.json"}}) {
        Spoil(s.file);
        auto r = Tool(s.flag);
        EXPECT_NE(r.exitCode, 0) << s.flag;
        EXPECT_LT(r.exitCode, 128) << s.flag << " crashed";
        EXPECT_THAT(r.out + r.err, HasSubstr(s.file)) << s.flag;
        EXPECT_TRUE(std::filesystem::exists(dataDir / s.file)) << s.flag << " moved or removed the file";
    }
}

}  // namespace
