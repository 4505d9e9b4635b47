#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace Vorlund::Engine {
namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    DeviceIdTest() : previous(DataFolder::Path()) { DataFolder::Use(folder.Path()); }
    ~DeviceIdTest() override { DataFolder::Use(previous); }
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

TEST_F(DeviceIdTest, ADamagedFileIsReplacedWithAMessage) {
    std::ofstream(folder.Path() / "device_id") << "not-an-id\n";
    LogCapture log;
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsUuid(id));
    EXPECT_EQ(Stored(), id);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("damaged"), std::string::npos);
}

}  // namespace
}  // namespace Vorlund::Engine
