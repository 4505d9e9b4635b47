/*
 * Checks that a store whose file system has turned read-only still starts from the saved values
 * and accepts writes for the run.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace Vorlund::Engine {
namespace {

// A folder on its own small file system, so that it can really be made read-only.
class ReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override {
        mounted = ::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=4m") == 0;
        // TearDown still runs after a skip, which is why it looks at mounted before unmounting.
        if (!mounted) GTEST_SKIP() << "mounting a file system needs privileges this run does not have";
    }
    void TearDown() override {
        // Runs before folder is destroyed, so the temporary folder is no longer a mount point when
        // it is removed.
        if (mounted) ::umount(folder.Path().c_str());
    }
    bool MakeReadOnly() const {
        return ::mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    TempFolder folder;
    bool mounted = false;
};

TEST_F(ReadOnlyFolder, AStoreThatCannotBeWrittenPlaysOnFromItsValuesInMemory) {
    const auto file = folder.Path() / "profile.db";
    {
        // Closed before the remount, because Linux refuses to make a mount read-only while a file
        // on it is open for writing.
        KeyValueStore store(file);
        store.SetInt("money", 7);
        store.SetString("trace", "0.1.2");
        store.Checkpoint();
    }
    ASSERT_TRUE(MakeReadOnly());
    LogCapture log;
    KeyValueStore store(file);
    EXPECT_TRUE(log.Contains(LogType::Error, {"profile.db", "cannot be opened", "starting from the file's"}))
        << log.Dump();
    EXPECT_EQ(store.GetInt("money"), 7);
    EXPECT_EQ(store.GetString("trace"), "0.1.2");
    store.SetInt("money", 6);
    EXPECT_EQ(store.GetInt("money"), 6) << "writes last for the run";
}

}  // namespace
}  // namespace Vorlund::Engine
