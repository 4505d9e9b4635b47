/*
 * Checks that FileBackup::MoveAside renames a damaged file to a name of its own, takes its side
 * files along and reports a failed move. One test damages and moves the same file three times, and
 * the other tries to move a file that does not exist.
 */
#include "engine/platform/FileBackup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "tests/support/TempFolder.h"

namespace Vorlund::Engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileBackupTest, EveryBackupGetsItsOwnNameAndItsSideFilesFollowIt) {
    Testing::TempFolder folder;
    const fs::path file = folder.Path() / "data.db";
    std::map<fs::path, std::string> moved;
    for (const char* damage : {"first", "second", "third"}) {
        std::ofstream(file) << damage;
        std::ofstream(file.string() + "-wal") << damage << " log";
        std::error_code error;
        // The stamp in the name counts whole seconds, so quick rounds can share it and need the
        // optional number at the end. No "-shm" file is ever made, so a side file that is absent
        // must not fail the move.
        const std::optional<fs::path> aside = FileBackup::MoveAside(file, error, {"-wal", "-shm"});
        ASSERT_TRUE(aside) << error.message();
        EXPECT_THAT(aside->filename().string(), ::testing::MatchesRegex(R"(data\.db\.corrupt-[0-9]{8}-[0-9]{6}(-[0-9]+)?)"));
        EXPECT_EQ(Contents(aside->string() + "-wal"), std::string(damage) + " log");
        moved[*aside] = damage;
    }
    ASSERT_EQ(moved.size(), 3u) << "a later backup never takes an earlier one's name";
    for (const auto& [name, damage] : moved) EXPECT_EQ(Contents(name), damage);
    EXPECT_FALSE(fs::exists(file));
}

TEST(FileBackupTest, AFileThatCannotBeMovedSaysWhy) {
    Testing::TempFolder folder;
    std::error_code error;
    EXPECT_FALSE(FileBackup::MoveAside(folder.Path() / "absent", error));
    EXPECT_TRUE(error);
}

}  // namespace
}  // namespace Vorlund::Engine
