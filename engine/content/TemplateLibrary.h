#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"

namespace Vorlund::Engine {

// Loads templates by name from the templates folder, parsed and checked once, then cached.
class TemplateLibrary {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // The cached template, or null with a logged message when it is missing or invalid.
    static Template* Load(std::string_view name);
    static bool Exists(std::string_view name);
    // Parses and checks without the cache. Throws TemplateError.
    static std::unique_ptr<Template> Parse(std::string_view name);
    // Every template name under the root (for content checks).
    static std::vector<std::string> AllNames();
    static void ClearCache();
};

}  // namespace Vorlund::Engine
