#pragma once
#include <filesystem>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonError.h"

namespace Vorlund::Engine {

// Loads rigs by name from the skeletons folder (NAME.json), parsed and checked once, then cached.
class SkeletonLibrary {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // The cached rig, or null with a logged error naming the file and what is wrong.
    static const SkeletonData* Load(std::string_view name);
    // Parses without the cache. Throws SkeletonError.
    static SkeletonData Parse(std::string_view name);
    static void ClearCache();
};

}  // namespace Vorlund::Engine
