#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"

namespace Vorlund::Engine {

// Loads templates by name from the templates folder, parsed and checked once, then cached;
// the parts they include are cached the same way, so a part shared by many windows is read once.
class TemplateLibrary {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // The cached template, or null with a logged message when it is missing or invalid.
    static Template* Load(std::string_view name);
    static bool Exists(std::string_view name);
    // Reads and checks the named template from its file, not from the cache (the parts it
    // includes may come from there). Throws TemplateError.
    static std::unique_ptr<Template> Parse(std::string_view name);
    // Every template name under the root (for content checks).
    static std::vector<std::string> AllNames();
    // Drops every parsed template and part: the next loads read their files again.
    static void ClearCache();

    // Reading ahead, at idle moments on the main thread, so that opening a window reads no file:
    // the shared parts (every template under "parts/") once, and the templates named by the
    // latest Expect, each with the copy its next opening takes built. Those replace the ones
    // named before; what was read or built for those and not loaded since is dropped, so what is
    // read ahead stays within one window's ways on.
    static void Expect(const std::vector<std::string>& names);
    // Reads on for about `budget`, one template at least while any is left; true once all is read.
    // A template that does not read is left for its Load to report.
    static bool ReadAhead(std::chrono::microseconds budget);
    // The template as reading ahead has it (read now if it is not yet), without counting as
    // opened: an Expect that no longer names it drops it. Null when it does not read.
    static const Template* Peek(std::string_view name);
    // Templates and parts in the cache now, and how many of them were read ahead and not loaded.
    static std::size_t CachedCount();
    static std::size_t ReadAheadCount();
};

}  // namespace Vorlund::Engine
