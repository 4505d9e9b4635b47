/*
 * Checks how DeviceId::Get makes, keeps and recovers the id stored as device_id in the data
 * folder. The fixture points DataFolder at a temporary folder, so each test starts without an id.
 * The tests then separate a damaged file, which is moved aside and replaced, from one that cannot
 * be read, which stays untouched while an id in memory serves the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/UnreadableFile.h"

namespace Vorlund::Engine {
namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    // The old path is saved in the initialiser list, before the body switches folders. The data
    // folder is shared by the whole process, so the destructor has to put it back.
    DeviceIdTest() : previous(DataFolder::Path()) { DataFolder::Use(folder.Path()); }
    ~DeviceIdTest() override { DataFolder::Use(previous); }
    // Gives the first line without its newline, or an empty string when the file cannot be opened.
    std::string Stored() const {
        std::ifstream in(folder.Path() / "device_id");
        std::string line;
        std::getline(in, line);
        return line;
    }

    TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(DeviceIdTest, IsARandomVersion4UuidMadeOnceAndKept) {
    const std::string id = DeviceId::Get();
    ASSERT_TRUE(DeviceId::IsUuid(id)) << id;
    // The groups of a UUID have 8, 4, 4, 4 and 12 digits, so index 14 starts the third group, with
    // the version, and index 19 starts the fourth, whose variant bits allow only 8, 9, a or b.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_EQ(Stored(), id);

    // Another folder has its own id; coming back reads the kept one.
    TempFolder other;
    DataFolder::Use(other.Path());
    EXPECT_NE(DeviceId::Get(), id);
    DataFolder::Use(folder.Path());
    EXPECT_EQ(DeviceId::Get(), id);
}

TEST_F(DeviceIdTest, FreshIdsDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.insert(DeviceId::NewUuid());
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(DeviceIdTest, ADamagedFileIsMovedAsideBeforeItIsReplaced) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Get
    // reads it.
    std::ofstream(folder.Path() / "device_id") << "not-an-id\n";
    LogCapture log;
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsUuid(id));
    EXPECT_EQ(Stored(), id);
    ASSERT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, {"device_id", "is damaged", "moved it to"})) << log.Dump();
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("device_id.corrupt-")) backups.push_back(entry.path());
    ASSERT_EQ(backups.size(), 1u);
    std::ifstream in(backups[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not-an-id\n");
}

// A directory in the file's place reads like a file the player may not read (chmod 000): the open
// succeeds or fails, the read does not. Nothing there may be taken for damage and replaced.
TEST_F(DeviceIdTest, AFileThatCannotBeReadIsLeftAsItIsAndTheRunUsesAnIdInMemory) {
    const auto blocked = folder.Path() / "device_id";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked / "inside") << "kept";
    LogCapture log;
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsUuid(id));
    // Nothing could be stored, so the equal second answer has to come from memory.
    EXPECT_EQ(DeviceId::Get(), id) << "one id for the whole run";
    EXPECT_EQ(log.Dump().find("damaged"), std::string::npos) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, {"device_id", "cannot be read", "Is a directory"})) << log.Dump();
    // Get ran twice, and the failed read is still reported only once.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing written beside it";
}

TEST_F(DeviceIdTest, AFileOfAnotherUserIsNeitherTakenForDamageNorReplaced) {
    const std::string kept = "0b6f1f3e-2c4d-4e5f-8a9b-0c1d2e3f4a5b";
    std::ofstream(folder.Path() / "device_id") << kept << "\n";
    // Stays in force to the end of the test, yet Stored below must still read the kept id, so the
    // simulated failure may not reach a plain ifstream.
    Testing::UnreadableFile unreadable(folder.Path() / "device_id");
    LogCapture log;
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsUuid(id));
    EXPECT_NE(id, kept);
    EXPECT_EQ(Stored(), kept);
    EXPECT_TRUE(log.Contains(LogType::Error, {"device_id", "cannot be read", "Permission denied", "this run only"}))
        << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Engine
