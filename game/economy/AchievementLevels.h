#pragma once
#include <cstdint>

#include "framework/types/AchievementData.h"

namespace Vorlund::Brackwater {

// The level rules of the levelled achievements (fail and win counts), shared by the rows
// and the panel that counts.
class AchievementLevels {
public:
    AchievementLevels() = delete;

    // The stored level, kept within the levels the content has (content may have fewer now).
    static int32_t Current(const AchievementData& data);
    // Copies the level's description, reward and count into the data.
    static void Load(AchievementData& data, int32_t level);
    // The counter over the level's count, at most 1; 0 without levels.
    static float Progress(const AchievementData& data, int32_t level, int32_t counter);
    // Moves to the level after the current one, if there is one: stores it and its progress.
    // A level that is already complete becomes claimable at once. Returns whether it moved.
    static bool Advance(AchievementData& data);
};

}  // namespace Vorlund::Brackwater
