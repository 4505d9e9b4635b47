/*
 * Checks how Settings::Load lays an optional override file over the shipped settings. Each test
 * writes its own shipped file in a temporary folder, loads it together with an override path, and
 * then looks at the values or the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Settings.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace Vorlund::Engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Loaded settings outlive the test, so the real shipped file is loaded again for whatever runs
    // next in this process.
    ~SettingsTest() override { Settings::Load(Settings::ShippedFile()); }

    void Ship(const std::string& text) const { std::ofstream(shipped) << text; }

    TempFolder folder;
    std::filesystem::path shipped = folder.Path() / "shipped.json";
    std::filesystem::path overrides = folder.Path() / "settings.json";
};

TEST_F(SettingsTest, TheOverrideReplacesOnlyTheValuesItSets) {
    Ship(R"({"applicationId": "shipped.id", "storeAddress": "https://shipped.example/"})");
    std::ofstream(overrides) << R"({"storeAddress": "https://local.example/"})";
    Settings::Load(shipped, overrides);
    EXPECT_EQ(Settings::Get("applicationId"), "shipped.id");
    EXPECT_EQ(Settings::Get("storeAddress"), "https://local.example/");
}

// An override the game cannot use is reported and skipped; the shipped values stay in force.
TEST_F(SettingsTest, AnOverrideThatCannotBeUsedLeavesTheShippedValues) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer. The last
    // two share a reason: one text is cut short, the other is valid JSON but has a list at its top
    // instead of an object.
    const struct {
        const char* label;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    } cases[] = {
        {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "Is a directory"},
        {"not JSON", [](const std::filesystem::path& p) { std::ofstream(p) << "{\"storeAddress\": "; }, "not a JSON"},
        {"a list", [](const std::filesystem::path& p) { std::ofstream(p) << "[1]"; }, "not a JSON"},
    };
    Ship(R"({"storeAddress": "https://shipped.example/"})");
    for (const auto& c : cases) {
        // The first case leaves a directory at this path, and the next one could not open a file
        // there.
        std::filesystem::remove_all(overrides);
        c.make(overrides);
        // A new capture for each round, so a message from an earlier case cannot satisfy the
        // check.
        LogCapture log;
        Settings::Load(shipped, overrides);
        EXPECT_EQ(Settings::Get("storeAddress"), "https://shipped.example/") << c.label;
        EXPECT_TRUE(log.Contains(LogType::Error, {"settings.json", c.reason})) << c.label << "\n" << log.Dump();
    }
}

// The override file is never made here, and its absence counts as normal rather than as an error.
TEST_F(SettingsTest, NoOverrideIsNoMessage) {
    Ship(R"({"storeAddress": "https://shipped.example/"})");
    LogCapture log;
    Settings::Load(shipped, overrides);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Engine
