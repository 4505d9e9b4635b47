/*
 * Checks that FileReader::Read keeps three outcomes apart: read, missing and unreadable, the last
 * with a reason. A table covers what the file system itself can offer, and a second test simulates
 * a refused open for one file only.
 */
#include "engine/platform/FileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "tests/support/TempFolder.h"
#include "tests/support/UnreadableFile.h"

namespace Vorlund::Engine {
namespace {

namespace fs = std::filesystem;
using STATUS = FileReader::STATUS;

TEST(FileReaderTest, TellsMissingFromUnreadableFromRead) {
    Testing::TempFolder folder;
    const fs::path& root = folder.Path();
    std::ofstream(root / "plain") << "line one\nline two";
    std::ofstream(root / "empty");
    fs::create_directory(root / "folder");
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0644), 0);  // opening one for reading could wait forever

    const struct {
        const char* name;
        STATUS status;
        const char* text;
        const char* reason;
    } cases[] = {
        {"plain", STATUS::READ, "line one\nline two", ""},
        {"empty", STATUS::READ, "", ""},
        {"absent", STATUS::MISSING, "", ""},
        {"plain/below", STATUS::MISSING, "", ""},  // a file where a folder should be
        {"folder", STATUS::UNREADABLE, "", "Is a directory"},
        {"fifo", STATUS::UNREADABLE, "", "not a regular file"},
    };
    // An empty file counts as read, so text alone cannot tell success from failure and the status
    // has to be compared as well. The reason is compared in full and must be empty unless the file
    // is unreadable.
    for (const auto& c : cases) {
        const FileReader::Result read = FileReader::Read(root / c.name);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.text, c.text) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
    }
}

TEST(FileReaderTest, ASimulatedOpenFailureHitsOnlyItsFile) {
    Testing::TempFolder folder;
    std::ofstream(folder.Path() / "mine") << "kept";
    std::ofstream(folder.Path() / "other") << "other";
    {
        // The failure lasts as long as this object. After the block the same path reads normally
        // again, which shows that the file kept its contents.
        Testing::UnreadableFile unreadable(folder.Path() / "mine");
        const FileReader::Result read = FileReader::Read(folder.Path() / "mine");
        EXPECT_EQ(read.status, STATUS::UNREADABLE);
        EXPECT_EQ(read.reason, "Permission denied");
        EXPECT_EQ(FileReader::Read(folder.Path() / "other").text, "other");
    }
    EXPECT_EQ(FileReader::Read(folder.Path() / "mine").text, "kept");
}

}  // namespace
}  // namespace Vorlund::Engine
