/*
 * Starts the built program as a child process and judges it from outside: by its exit code, by
 * what it printed, and by what it left in its data folder. The fixture gives each test a temporary
 * data folder and removes it afterwards, and its Profile helper starts a second run on the same
 * folder to read back what the first one stored. The resource tests build their folders inside
 * that data folder, so the same clean-up clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ProgramRun.h"

using ::testing::HasSubstr;
using ::testing::Not;
using Vorlund::Testing::ProgramResult;
using Vorlund::Testing::RunningProgram;
using Vorlund::Testing::RunProgram;

namespace fs = std::filesystem;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // share this path, so each depends on the one before having removed it.
    fs::path dataDir = fs::temp_directory_path() / ("tollybrook-program-" + std::to_string(::getpid()));
    // Removing a folder that was never made is no error, so tests that store nothing need no
    // special case.
    void TearDown() override { fs::remove_all(dataDir); }
    // Call it after the run under test has ended, since it reads what that run saved in the data
    // folder.
    ProgramResult Profile() const { return RunProgram({"--profile", "--data-dir", dataDir.string()}); }
};

TEST_F(ProgramTest, HeadlessRunOpensAWindowAndSummarises) {
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "2", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A headless second is 60 frames, so 2 seconds make 120.
    EXPECT_THAT(r.out, HasSubstr("120 frames"));
    EXPECT_THAT(r.out, HasSubstr("scene objects alive"));
    // The exit code can be 0 although an error was logged, so the log is searched as well.
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, HeadlessWithoutSecondsStopsOnItsOwn) {
    auto r = RunProgram({"--headless", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0);
    // With no limit given the run still ends, after 600 frames, which is 10 seconds at 60 frames a
    // second.
    EXPECT_THAT(r.out, HasSubstr("600 frames"));
}

TEST_F(ProgramTest, ShowcasePlaysFiveSecondsHeadless) {
    auto r = RunProgram({"--headless", "--open", "Showcase", "--seconds", "5", "--data-dir", dataDir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("300 frames"));
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

// Whole seconds of headless play are stored as that many seconds of playing time.
TEST_F(ProgramTest, HeadlessPlayStoresItsPlayingTime) {
    for (int seconds : {1, 3, 10}) {
        // Each length starts from an empty folder, so time stored by the round before cannot mix
        // into this one.
        fs::remove_all(dataDir);
        auto r = RunProgram({"--headless", "--seconds", std::to_string(seconds), "--data-dir", dataDir.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The newline belongs to the match: without it the 1 second round would also accept "utime
        // int 10".
        EXPECT_THAT(Profile().out, HasSubstr("utime int " + std::to_string(seconds) + "\n")) << seconds << " s";
    }
}

// Ctrl-C or a kill ends a run the way closing the window does: the stop is saved.
TEST_F(ProgramTest, InterruptAndTerminateStopTheGameCleanly) {
    for (int signal : {SIGINT, SIGTERM}) {
        fs::remove_all(dataDir);
        // The time limit is far beyond what the test needs, so it is the signal that ends the run.
        RunningProgram run({"--headless", "--seconds", "100000", "--data-dir", dataDir.string()});
        // The signal must not be sent before the program is up: until a handler is installed, the
        // default action of both signals kills the process and nothing is saved.
        ASSERT_TRUE(run.WaitForOutput("tollybrook: headless", std::chrono::seconds(60))) << signal;
        run.Signal(signal);
        ProgramResult r = run.Finish();
        EXPECT_EQ(r.exitCode, 0) << "signal " << signal << "\n" << r.err;
        EXPECT_THAT(r.out, HasSubstr("scene objects alive")) << signal;
        EXPECT_TRUE(fs::exists(dataDir / "notifications.json")) << "signal " << signal << ": no pause was saved";
        // The number is left open, because how much was played before the signal arrived differs
        // from run to run.
        EXPECT_THAT(Profile().out, HasSubstr("utime int ")) << signal;
    }
}

TEST_F(ProgramTest, CheckContentLoadsEveryShippedTemplate) {
    auto r = RunProgram({"--check-content"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // The leading space matters: "10 with errors" contains "0 with errors" but not " 0 with
    // errors".
    EXPECT_THAT(r.out, HasSubstr(" 0 with errors"));
}

TEST_F(ProgramTest, VersionAndHelp) {
    auto version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, HasSubstr("tollybrook "));
    auto help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--open", "--seconds", "--size", "--data-dir", "--seed", "--resources"})
        EXPECT_THAT(help.out, HasSubstr(option));
    // The windows one can open, not the parts they are made of.
    EXPECT_THAT(help.out, HasSubstr("Showcase"));
    EXPECT_THAT(help.out, HasSubstr("ads/HouseInterstitial"));
    EXPECT_THAT(help.out, Not(HasSubstr("parts/")));
}

// A window named on the command line that does not exist is the user's mistake: the run
// stops, names it and lists what exists, the closest name first.
TEST_F(ProgramTest, AnUnknownStartWindowIsRefusedWithTheClosestNames) {
    // A null closest name means the case checks the refusal alone and skips the order of the list.
    struct Case {
        std::string name;
        const char* closest;
    };
    // The names differ by letter case, by an added extension, by two swapped letters and by a
    // missing folder; the last two are an overlong name and a path that climbs out of the folder.
    for (const Case& c : {Case{"showcase", "Showcase"}, Case{"Showcase.json", "Showcase"}, Case{"Showcsae", "Showcase"},
                          Case{"HouseInterstitial", "ads/HouseInterstitial"}, Case{std::string(300, 'a'), nullptr},
                          Case{"../GameScene", nullptr}}) {
        auto r = RunProgram({"--headless", "--open", c.name, "--seconds", "1", "--data-dir", dataDir.string()});
        EXPECT_EQ(r.exitCode, 2) << c.name << r.err;
        // For the name of 300 letters the first 80 are enough here. The pattern has no closing
        // quote, so it fits a shortened name as well as a full one.
        EXPECT_THAT(r.err, HasSubstr("no window template named '" + c.name.substr(0, 80))) << c.name;
        EXPECT_THAT(r.out, Not(HasSubstr("frames"))) << c.name;
        if (!c.closest) continue;
        std::string list = r.err.substr(r.err.find("closest first:\n"));
        // The heading "closest first:" and its newline take 15 characters, so the search from 15
        // finds the first letter of the first name listed. The closest name must start at that
        // very place.
        EXPECT_EQ(list.find(c.closest), list.find_first_not_of(" \n", 15)) << c.name << ":\n" << r.err;
    }
}

TEST_F(ProgramTest, ExportingSoundsNeedsAFolder) {
    auto r = RunProgram({"--export-sounds", "", "--data-dir", dataDir.string()});
    EXPECT_NE(r.exitCode, 0);
    // By shell convention codes from 128 up stand for death by a signal, so a crash does not pass
    // as a refusal.
    EXPECT_LT(r.exitCode, 128);
    EXPECT_THAT(r.err, HasSubstr("--export-sounds"));
    EXPECT_THAT(r.out, Not(HasSubstr("frames")));
}

// Where the program looks for its resources, and what it says when there are none.
class ResourceFolderProgramTest : public ProgramTest {
protected:
    // Lies inside the data folder, whose member in the base class is initialised before this one.
    fs::path tree = dataDir / "tree";
    void SetUp() override { fs::create_directories(tree); }

    // A resources folder with one small template.
    static fs::path FixtureResources(const fs::path& folder) {
        fs::create_directories(folder);
        // Copies what the fixture folder contains, not the folder itself, so the templates lie
        // directly under the given path.
        fs::copy(fs::path(TOLLYBROOK_FIXTURE_DIR) / "program", folder, fs::copy_options::recursive);
        return folder;
    }
};

TEST_F(ResourceFolderProgramTest, AFolderWithoutTemplatesIsAClearError) {
    fs::create_directories(tree / "empty");
    const std::string empty = (tree / "empty").string();
    // Playing and checking content must both refuse the folder. The last argument, "1" or
    // "--check-content", tells in a failure message which of the two it was.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--resources", empty, "--headless", "--seconds", "1"}, {"--resources", empty, "--check-content"}}) {
        auto r = RunProgram(args);
        EXPECT_EQ(r.exitCode, 1) << args.back() << r.err;
        EXPECT_THAT(r.err, HasSubstr("no templates in " + empty)) << args.back();
        EXPECT_THAT(r.out, Not(HasSubstr("templates checked"))) << args.back();
        EXPECT_THAT(r.out, Not(HasSubstr("frames"))) << args.back();
    }
    // The same folder, now named by the environment instead of the option.
    auto r = RunProgram({"--check-content"}, {"TOLLYBROOK_RESOURCES=" + empty});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("no templates in " + empty));
}

TEST_F(ResourceFolderProgramTest, TheOptionAndTheEnvironmentNameTheFolder) {
    fs::path fixtures = FixtureResources(tree / "mine");
    auto byOption = RunProgram({"--resources", fixtures.string(), "--check-content"});
    EXPECT_EQ(byOption.exitCode, 0) << byOption.out << byOption.err;
    // The count proves which folder was read: the fixture has one template, while the shipped
    // resources have several windows.
    EXPECT_THAT(byOption.out, HasSubstr("1 templates checked"));
    auto byEnvironment = RunProgram({"--check-content"}, {"TOLLYBROOK_RESOURCES=" + fixtures.string()});
    EXPECT_THAT(byEnvironment.out, HasSubstr("1 templates checked"));
}

// A program moved into an installed tree finds the resources installed beside it.
TEST_F(ResourceFolderProgramTest, AnInstalledProgramFindsItsSharedResources) {
    fs::create_directories(tree / "bin");
    fs::path program = tree / "bin" / "tollybrook";
    std::error_code ec;
    // A hard link gives the program a real path inside the tree, where a symbolic link could be
    // resolved back to the build folder. Hard links cannot cross file systems, hence the copy when
    // linking fails.
    fs::create_hard_link(TOLLYBROOK_PROGRAM, program, ec);
    if (ec) fs::copy_file(TOLLYBROOK_PROGRAM, program);
    FixtureResources(tree / "share" / "tollybrook" / "resources");
    // Neither an option nor an added environment setting names the resources here, so the program
    // has to find them from its own place in the tree.
    auto r = RunningProgram({"--check-content"}, {}, program.string()).Finish();
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_THAT(r.out, HasSubstr("1 templates checked"));
}

}  // namespace
