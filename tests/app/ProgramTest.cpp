#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ProgramRun.h"

using ::testing::HasSubstr;
using Vorlund::Testing::RunProgram;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tollybrook-program-" + std::to_string(::getpid()));
    void TearDown() override { std::filesystem::remove_all(dataDir); }
};

TEST_F(ProgramTest, HeadlessRunOpensAWindowAndSummarises) {
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "2", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("120 frames"));
    EXPECT_THAT(r.out, HasSubstr("scene objects alive"));
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, UnknownWindowIsAWarningAndStillExitsCleanly) {
    auto r = RunProgram({"--headless", "--open", "NoSuchWindow", "--seconds", "1", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.err, HasSubstr("[warning] no template named 'NoSuchWindow'"));
    EXPECT_THAT(r.out, HasSubstr("60 frames"));
}

TEST_F(ProgramTest, HeadlessWithoutSecondsStopsOnItsOwn) {
    auto r = RunProgram({"--headless", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.out, HasSubstr("600 frames"));
}

TEST_F(ProgramTest, ShowcasePlaysFiveSecondsHeadless) {
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "5", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("300 frames"));
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, CheckContentLoadsEveryShippedTemplate) {
    auto r = RunProgram({"--check-content"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_THAT(r.out, HasSubstr(" 0 with errors"));
}

TEST_F(ProgramTest, VersionAndHelp) {
    auto version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, HasSubstr("tollybrook "));
    auto help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--open", "--seconds", "--data-dir", "--seed"})
        EXPECT_THAT(help.out, HasSubstr(option));
}

}  // namespace
