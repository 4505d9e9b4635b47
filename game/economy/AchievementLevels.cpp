/*
 * Applies the level rules to the level, counter and claim stored in the profile. Advance is the
 * method that writes there; the others read the profile, work out a value or fill the caller's
 * data.
 */
#include "game/economy/AchievementLevels.h"

#include <algorithm>

#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

int32_t AchievementLevels::Current(const AchievementData& data) {
    if (data.levels.empty()) return 0;
    const auto last = static_cast<int32_t>(data.levels.size()) - 1;
    return std::clamp(UserProfile::GetAchievementLevel(data.type), 0, last);
}

void AchievementLevels::Load(AchievementData& data, int32_t level) {
    // A level outside the list leaves the data untouched, so content without levels keeps its own
    // reward.
    if (level < 0 || level >= static_cast<int32_t>(data.levels.size())) return;
    const AchievementData::Level& entry = data.levels[static_cast<std::size_t>(level)];
    data.description = entry.description;
    data.reward = entry.reward;
    data.count = entry.count;
}

float AchievementLevels::Progress(const AchievementData& data, int32_t level, int32_t counter) {
    if (level < 0 || level >= static_cast<int32_t>(data.levels.size())) return 0;
    const int32_t count = data.levels[static_cast<std::size_t>(level)].count;
    if (count <= 0) return 1;
    // Divides as floats, so 7 of 20 gives 0.35 rather than 0.
    return std::min(static_cast<float>(counter) / static_cast<float>(count), 1.0f);
}

bool AchievementLevels::Advance(AchievementData& data) {
    const int32_t current = Current(data);
    if (current + 1 >= static_cast<int32_t>(data.levels.size())) return false;
    const int32_t next = current + 1;
    UserProfile::SetAchievementLevel(data.type, next);
    Load(data, next);
    // The counter runs on across levels: with 25 counted, moving from a count of 10 to one of 20
    // gives progress 1.
    const float progress = Progress(data, next, UserProfile::GetAchievementItemsCount(data.type));
    UserProfile::SetAchievementProgress(data.type, progress);
    // Counted past this level already: nothing would clear the claim later, so clear it now.
    if (progress >= 1) UserProfile::SetAchivementClaim(data.type, false);
    return true;
}

}  // namespace Vorlund::Brackwater
