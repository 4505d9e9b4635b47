/*
 * Checks how starts of the attribution service are recorded in a JSON file, using a real
 * LocalAttributionService that writes into a temporary folder. The fixture puts the developer key,
 * application id and callback object into Settings; a test then installs the service through
 * AppsFlyerManager and reads back the file, the folder and the captured log. Settings and the
 * installed service are reached through static calls and outlive a test, so the fixture resets
 * them when it is destroyed. The later tests put an unreadable or damaged record in place before
 * the first install.
 */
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
#include "tests/support/UnreadableFile.h"

namespace Vorlund::AppsFlyerNS {
namespace {

using Engine::Settings;
using ::testing::HasSubstr;
using ::testing::Not;

// Tests expect the last four characters, "5qRs", in the record and the first eight, "Ab3dEf6h", in
// neither record nor log. A different key has to change those texts too.
constexpr const char* DEV_KEY = "Ab3dEf6hIj9kLm2nOp5qRs";

class Attribution : public ::testing::Test {
protected:
    Attribution() {
        Settings::Set("attributionDevKey", DEV_KEY);
        Settings::Set("applicationId", "com.example.app");
        Settings::Set("attributionCallbackObject", "CallbackObject");
    }
    // Runs after the test body, so the service, a local of that body, is already destroyed when
    // Reset is called.
    ~Attribution() override {
        AppsFlyerManager::Reset();
        Settings::Load(Settings::ShippedFile());
    }
    // Reads the file afresh at each call. A missing file gives an empty string, since a stream
    // that did not open yields no characters.
    std::string Record() const {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Engine::TempFolder folder;
    // Built from folder, which therefore has to stay declared above it.
    std::filesystem::path file = folder.Path() / "attribution.json";
};

TEST_F(Attribution, EachStartIsRecordedWithoutTheWholeDeveloperKey) {
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    // Installing the same service again counts as a second start, hence "starts" of 2 below.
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

TEST_F(Attribution, ARecordThatCannotBeReadIsLeftAsItIs) {
    std::filesystem::create_directory(file);  // reads fail as they would on a file of another user
    // Finding this file at the end shows that the directory was neither moved nor emptied.
    std::ofstream(file / "inside") << "kept";
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    AppsFlyerManager::Install(service);
    EXPECT_THAT(log.Dump(), Not(HasSubstr("damaged")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"attribution.json", "cannot be read"})) << log.Dump();
    EXPECT_TRUE(std::filesystem::is_regular_file(file / "inside"));
    // The directory itself is the one entry; a backup or a temporary file would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing written beside it";
}

TEST_F(Attribution, ARecordOfAnotherUserIsNeitherTakenForDamageNorReplaced) {
    const std::string kept = R"({"firstStart": 1700000000, "starts": 41})";
    std::ofstream(file) << kept;
    Testing::UnreadableFile unreadable(file);
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    EXPECT_EQ(Record(), kept);
    EXPECT_THAT(log.Dump(), Not(HasSubstr("damaged")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"attribution.json", "Permission denied", "not kept"}))
        << log.Dump();
}

TEST_F(Attribution, ADamagedRecordIsMovedAsideAndANewOneStarted) {
    // Cut off after the colon, so parsing fails. The old count is lost with it and the new record
    // begins at 1.
    std::ofstream(file) << "{\"starts\": ";
    Testing::LogCapture log;
    LocalAttributionService service(file);
    AppsFlyerManager::Install(service);
    EXPECT_EQ(nlohmann::json::parse(Record())["starts"], 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"attribution.json", "is damaged", "moved it to"})) << log.Dump();
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (!entry.path().filename().string().starts_with("attribution.json.corrupt-")) continue;
        ++backups;
        std::ifstream in(entry.path());
        // The backup has to hold the damaged text byte for byte.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"starts\": ");
    }
    EXPECT_EQ(backups, 1);
}

}  // namespace
}  // namespace Vorlund::AppsFlyerNS
