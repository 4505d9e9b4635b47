/*
 * Runs the whole program headless on troublesome data folders: a plain file, a path below one, a
 * read-only mount, and a folder where directories sit under the game's file names. Each test
 * prepares the place, plays one second, then checks the exit code and the error and warning lines
 * that name the path. It also looks at the place again, to see that what was there has survived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/mount.h>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Vorlund::Testing::RunProgram;
using Vorlund::Testing::TempFolder;

// The error and warning lines that mention `piece`.
std::vector<std::string> ProblemsWith(const std::string& text, const std::string& piece) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool problem = line.starts_with("[error]") || line.starts_with("[warning]");
        if (problem && line.find(piece) != std::string::npos) found.push_back(line);
    }
    return found;
}

class DataFolderProgramTest : public ::testing::Test {
protected:
    TempFolder temp;
};

// However the folder fails, the game plays on in memory and the terminal says so in one line.
TEST_F(DataFolderProgramTest, AFolderThatCannotBeUsedIsOneLineAndTheGamePlaysOn) {
    const fs::path file = temp.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    // Nobody, not even root, can create a folder below a plain file, so both cases fail in the
    // same way whichever user runs the test.
    const struct {
        const char* label;
        fs::path dataDir;
        const char* reason;
    } cases[] = {
        {"a file", file, "is a file"},
        {"not creatable", file / "below", "cannot be created"},
    };
    for (const auto& c : cases) {
        auto r = RunProgram({"--headless", "--seconds", "1", "--data-dir", c.dataDir.string()});
        EXPECT_EQ(r.exitCode, 0) << c.label << "\n" << r.err;
        // One second at 60 frames a second: the count shows that the run went its full length in
        // spite of the error.
        EXPECT_THAT(r.out, HasSubstr("60 frames")) << c.label;
        const std::vector<std::string> mentions = ProblemsWith(r.err, c.dataDir.string());
        ASSERT_EQ(mentions.size(), 1u) << c.label << "\n" << r.err;
        EXPECT_THAT(mentions[0], HasSubstr("[error] Progress can't be saved")) << c.label;
        EXPECT_THAT(mentions[0], HasSubstr(c.reason)) << c.label;
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder");
}

TEST_F(DataFolderProgramTest, AReadOnlyFolderIsOneLineAndItsFilesStayAsTheyAre) {
    const fs::path folder = temp.Path() / "mounted";
    fs::create_directory(folder);
    // Mounted writable at first, because device_id still has to be put there; the second mount
    // call makes it read-only. Permission bits wouldn't do instead, as root, who may mount, can
    // write past them.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") != 0) {
        GTEST_SKIP() << "mounting a file system needs privileges this run does not have";
    }
    std::ofstream(folder / "device_id") << "0b6f1f3e-2c4d-4e5f-8a9b-0c1d2e3f4a5b\n";
    const bool readOnly = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    // When the remount fails, the program isn't run and an empty result takes its place. The
    // assertion on readOnly waits until after the unmount, since leaving the test here would keep
    // the file system mounted inside the temporary folder.
    const auto r = readOnly ? RunProgram({"--headless", "--seconds", "1", "--data-dir", folder.string()})
                            : Vorlund::Testing::ProgramResult{};
    std::string kept;
    {
        std::ifstream in(folder / "device_id");  // closed before the unmount, which it would keep busy
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Counted while still mounted, because the unmounted path shows only the empty directory
    // beneath. One entry means that the run added nothing beside device_id.
    const auto entries = std::distance(fs::directory_iterator(folder), {});
    ::umount(folder.c_str());
    ASSERT_TRUE(readOnly);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> mentions = ProblemsWith(r.err, folder.string());
    ASSERT_EQ(mentions.size(), 1u) << r.err;
    EXPECT_THAT(mentions[0], HasSubstr("Progress can't be saved"));
    EXPECT_THAT(mentions[0], HasSubstr("is read-only"));
    EXPECT_EQ(kept, "0b6f1f3e-2c4d-4e5f-8a9b-0c1d2e3f4a5b\n");
    EXPECT_EQ(entries, 1);
}

// Directories where the game's files belong: each is reported, none is replaced, none stops the game.
TEST_F(DataFolderProgramTest, DirectoriesInPlaceOfItsFilesAreLeftAsTheyAre) {
    const char* names[] = {"settings.json", "attribution.json", "device_id", "notifications.json",
                           "remote_config.json", "remote_config_cache.json", "profile.db", "analytics.db"};
    // The file inside makes each directory non-empty, so a plain remove would fail on it, and a
    // directory that was replaced or emptied shows by the file's absence.
    for (const char* name : names) {
        fs::create_directory(temp.Path() / name);
        std::ofstream(temp.Path() / name / "inside") << "kept";
    }
    auto r = RunProgram({"--headless", "--seconds", "1", "--data-dir", temp.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("60 frames"));
    for (const char* name : names) {
        EXPECT_TRUE(fs::is_regular_file(temp.Path() / name / "inside")) << name;
        EXPECT_FALSE(ProblemsWith(r.err, name).empty()) << name << " is not reported\n" << r.err;
    }
    EXPECT_EQ(r.err.find("corrupt"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
}

}  // namespace
