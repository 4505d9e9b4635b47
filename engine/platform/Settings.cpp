#include "engine/platform/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"

namespace Vorlund::Engine {

std::map<std::string, std::string, std::less<>>& Settings::Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::filesystem::path Settings::ShippedFile() { return ResourceFolder::Root() / "settings.json"; }

bool Settings::Merge(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return false;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("settings file {} is not a JSON object of texts; ignoring it", file.string());
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            Log::Error("settings file {}: '{}' must be a text; ignoring it", file.string(), key);
            continue;
        }
        Values()[key] = value.get<std::string>();
    }
    return true;
}

void Settings::Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Values().clear();
    if (!Merge(shipped)) Log::Error("settings file {} could not be read", shipped.string());
    if (!overrides.empty() && std::filesystem::exists(overrides)) Merge(overrides);
}

std::string Settings::Get(std::string_view key) {
    auto it = Values().find(key);
    if (it != Values().end()) return it->second;
    Log::Warning("setting '{}' is not set", key);
    return {};
}

bool Settings::Has(std::string_view key) { return Values().count(key) > 0; }

void Settings::Set(std::string_view key, std::string value) { Values()[std::string(key)] = std::move(value); }

}  // namespace Vorlund::Engine
