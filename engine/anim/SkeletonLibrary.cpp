/*
 * Turns rig names into parsed rigs, kept in a map that owns them. Load looks there first and calls
 * Parse on a miss; Parse gives a new parser an empty base chain and lets its errors through.
 * Changing the root empties the map, since a name may then mean another file.
 */
#include "engine/anim/SkeletonLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonParser.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

fs::path& RootFolder() {
    static fs::path root = ResourceFolder::Root() / "skeletons";
    return root;
}

std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> cache;
    return cache;
}

}  // namespace

void SkeletonLibrary::SetRoot(fs::path folder) {
    RootFolder() = std::move(folder);
    ClearCache();
}

const fs::path& SkeletonLibrary::Root() { return RootFolder(); }

SkeletonData SkeletonLibrary::Parse(std::string_view name) {
    std::vector<std::string> chain;
    SkeletonParser parser(RootFolder(), chain);
    return parser.ParseFile(name);
}

const SkeletonData* SkeletonLibrary::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<SkeletonData> loaded;
    try {
        loaded = std::make_unique<SkeletonData>(Parse(name));
    } catch (const SkeletonError& e) {
        Log::Error("{}", e.what());
    }
    // Taken before the move empties `loaded`; the rig stays where it is on the heap, so the
    // pointer lasts until ClearCache.
    const SkeletonData* raw = loaded.get();
    cache.emplace(std::string(name), std::move(loaded));  // failures too: reported once
    return raw;
}

void SkeletonLibrary::ClearCache() { Cache().clear(); }

}  // namespace Vorlund::Engine
