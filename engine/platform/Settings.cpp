/*
 * Keeps the game's settings as one map of texts filled from JSON files. Load empties the map and
 * merges the shipped file, then the overrides; Get, Has and Set work on the same map. Bad files or
 * entries are logged and skipped, so loading goes on with the rest.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"
#include "engine/platform/FileReader.h"

namespace Vorlund::Engine {

// The transparent comparison lets find and count take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Settings::Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::filesystem::path Settings::ShippedFile() { return ResourceFolder::Root() / "settings.json"; }

void Settings::Merge(const std::filesystem::path& file, bool required) {
    const FileReader::Result read = FileReader::Read(file);
    if (read.status != FileReader::STATUS::READ) {
        // A missing optional file is normal and passes silently; one that is there but unreadable
        // is logged either way.
        if (required || read.status == FileReader::STATUS::UNREADABLE) {
            Log::Error("settings file {} could not be read ({}); ignoring it", file.string(),
                       read.status == FileReader::STATUS::MISSING ? "no such file" : read.reason);
        }
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("settings file {} is not a JSON object of texts; ignoring it", file.string());
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // An earlier value survives a bad one: shipped "5" stays when the overrides hold the
        // number 7.
        if (!value.is_string()) {
            Log::Error("settings file {}: '{}' must be a text; ignoring it", file.string(), key);
            continue;
        }
        Values()[key] = value.get<std::string>();
    }
}

void Settings::Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    // Values given through Set are lost here as well.
    Values().clear();
    // The shipped file goes first, because a later merge overwrites equal keys.
    Merge(shipped, true);
    if (!overrides.empty()) Merge(overrides, false);
}

std::string Settings::Get(std::string_view key) {
    auto it = Values().find(key);
    if (it != Values().end()) return it->second;
    Log::Warning("setting '{}' is not set", key);
    // An unset key and one set to empty text both give empty text; Has tells them apart.
    return {};
}

bool Settings::Has(std::string_view key) { return Values().count(key) > 0; }

void Settings::Set(std::string_view key, std::string value) { Values()[std::string(key)] = std::move(value); }

}  // namespace Vorlund::Engine
