#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Testing {

namespace {

// Every test binary gets a data folder of its own, so binaries running side by side never
// share a database, and the analytics threads are joined before the folder goes. Each binary
// starts from the shipped settings, as the game does, so a test run alone sees what it sees in a batch.
class TestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("tollybrook-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        Engine::DataFolder::Use(folder_);
        Engine::Settings::Load(Engine::Settings::ShippedFile());
    }
    void TearDown() override {
        Analytics::GameAnalytics::Reset();
        AppsFlyerNS::AppsFlyerManager::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);

}  // namespace
}  // namespace Vorlund::Testing
