#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Deployment keys and ids live in the settings file only; a copy in the code would outlive
// a change of the setting and leak the secret with the source.
TEST(SettingsLiteralTest, NoSettingValueIsWrittenInTheCode) {
    const fs::path resources(TOLLYBROOK_RESOURCE_DIR);
    const fs::path root = resources.parent_path();
    std::ifstream settingsFile(resources / "settings.json");
    ASSERT_TRUE(settingsFile) << "resources/settings.json is missing";
    const auto settings = nlohmann::json::parse(settingsFile);
    ASSERT_FALSE(settings.empty());

    for (const char* folder : {"engine", "framework", "services", "game", "levels", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const auto& [key, value] : settings.items()) {
                const std::string literal = value.get<std::string>();
                EXPECT_EQ(text.str().find(literal), std::string::npos)
                    << "the value of setting '" << key << "' is written in " << fs::relative(entry.path(), root);
            }
        }
    }
}

}  // namespace
