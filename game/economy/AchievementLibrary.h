#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/types/AchievementData.h"

namespace Vorlund::Brackwater {

// An achievement file that cannot be used: names the file and the reason.
class AchievementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The achievements' content (title, description, reward, levels, hints), one file per
// achievement named after it (achievements/TRY_AND_TRY.json), read once and cached.
class AchievementLibrary {
public:
    AchievementLibrary() = delete;

    // Reward of an achievement whose file is missing or broken.
    static constexpr int32_t FALLBACK_REWARD = 10000;
    // Level target of a levelled achievement whose file is missing or broken.
    static constexpr int32_t FALLBACK_LEVEL_COUNT = 10;

    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // The achievement's content. Never null: a missing or broken file is logged once and
    // gives a plain stand-in (its name as title, FALLBACK_REWARD, one level), so rows, claims
    // and counters keep working on the player's stored progress.
    static std::shared_ptr<const AchievementData> Load(ARCHIVE_TYPE type);
    // Reads and checks the file without the cache. Throws AchievementError.
    static AchievementData Parse(ARCHIVE_TYPE type);
    static AchievementData Fallback(ARCHIVE_TYPE type);
    static void ClearCache();
};

}  // namespace Vorlund::Brackwater
