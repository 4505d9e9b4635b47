#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Settings.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/LocalAttributionService.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::AppsFlyerNS {
namespace {

using Engine::Settings;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* DEV_KEY = "Ab3dEf6hIj9kLm2nOp5qRs";

class Attribution : public ::testing::Test {
protected:
    Attribution() {
        Settings::Set("attributionDevKey", DEV_KEY);
        Settings::Set("applicationId", "com.example.app");
        Settings::Set("attributionCallbackObject", "CallbackObject");
    }
    ~Attribution() override {
        AppsFlyerManager::Reset();
        Settings::Load(Settings::ShippedFile());
    }
    std::string Record() const {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Engine::TempFolder folder;
    std::filesystem::path file = folder.Path() / "attribution.json";
};

TEST_F(Attribution, EachStartIsRecordedWithoutTheWholeDeveloperKey) {
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    AppsFlyerManager::Install(service);

    const nlohmann::json record = nlohmann::json::parse(Record());
    EXPECT_EQ(record["applicationId"], "com.example.app");
    EXPECT_EQ(record["callbackObject"], "CallbackObject");
    EXPECT_EQ(record["developerKeyEnd"], "5qRs");
    EXPECT_EQ(record["starts"], 2);
    EXPECT_THAT(Record(), Not(HasSubstr("Ab3dEf6h")));
    EXPECT_THAT(log.Dump(), Not(HasSubstr("Ab3dEf6h")));
}

TEST_F(Attribution, NoDeveloperKeyMeansNoStartAndAMessage) {
    Settings::Set("attributionDevKey", "");
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"attribution not started", "attributionDevKey"})) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::AppsFlyerNS
