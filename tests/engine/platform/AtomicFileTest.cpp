/*
 * Checks that AtomicFile::Write either replaces a file as a whole or leaves the old one as it was.
 * The fixture first writes a short file through the same call, and each test then tries to replace
 * it with 256 KiB. Two tests cut that write off at 4096 bytes, once as an error returned in this
 * process and once as a signal that ends a child process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

using namespace Vorlund::Engine;

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Compares without printing a quarter megabyte when it fails.
::testing::AssertionResult Holds(const fs::path& file, const std::string& expected) {
    const std::string contents = Contents(file);
    if (contents == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file.filename() << " holds " << contents.size() << " bytes starting \""
                                         << contents.substr(0, 24) << "\"";
}

// A file size limit makes the write stop part way, as a full disk or a crash would: the kernel
// refuses bytes beyond it (SIGXFSZ ignored) or stops the process with SIGXFSZ.
void LimitFileSize(rlim_t bytes) {
    // Only the soft limit changes. The hard limit stays as it was read, so the process may raise
    // the soft one again without privileges.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class AtomicFileTest : public ::testing::Test {
protected:
    Vorlund::Testing::TempFolder folder;
    const fs::path file = folder.Path() / "device_id";
    const std::string oldContents = "the old contents, whole\n";
    const std::string newContents = std::string(256 * 1024, 'n');

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(file, oldContents, error)) << error;
    }
};

TEST_F(AtomicFileTest, ReplacesTheContentsAndLeavesNothingBeside) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, newContents, error)) << error;
    EXPECT_TRUE(Holds(file, newContents));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    std::string error;
    bool written = true;
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // The signal has to be ignored before the limit drops: its default action would end the
        // test program, while ignored it lets the write fail with an error.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(4096);
        written = AtomicFile::Write(file, newContents, error);
        // Restored before any check, because the limit holds for every file the process writes.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(Holds(file, oldContents));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "the unfinished copy is removed";
}

TEST_F(AtomicFileTest, AProcessStoppedWhileWritingLeavesTheOldFileWhole) {
    // The block runs in a child process, so its limits need no restoring here. A write that
    // returned would reach _Exit(0), and a normal exit fails the KilledBySignal check.
    EXPECT_EXIT(
        {
            const rlimit noCore{};  // no core file
            setrlimit(RLIMIT_CORE, &noCore);
            LimitFileSize(4096);
            std::string error;
            AtomicFile::Write(file, newContents, error);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(Holds(file, oldContents));
}

}  // namespace
