#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vorlund::Engine {

// Deployment settings (service keys, ids, outside addresses): resources/settings.json,
// each value overridable by settings.json in the data folder. Never written in code.
class Settings {
public:
    // Reads the shipped file, then the override; a malformed file is reported and skipped.
    static void Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides = {});
    // The value, or "" (with a logged warning) when no file sets it.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    static void Set(std::string_view key, std::string value);  // tests
    static std::filesystem::path ShippedFile();

private:
    // A missing file is an error only when `required`.
    static void Merge(const std::filesystem::path& file, bool required);
    static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace Vorlund::Engine
