#include "framework/types/GameEnums.h"

#include <gtest/gtest.h>

namespace Vorlund::Brackwater {
namespace {

// Achievement logging and the ending popups depend on which names count as endings.
TEST(GameEnumsTest, StoryEndingsAreTheAchievementsNamedEnding) {
    for (int32_t value = -1; value <= ARCHIVE_TYPE_COUNT; ++value) {
        const auto type = static_cast<ARCHIVE_TYPE>(value);
        const bool ending = type == ARCHIVE_TYPE::BACKDOOR_ENDING || type == ARCHIVE_TYPE::UP_ENDING ||
                            type == ARCHIVE_TYPE::HAPPY_ENDING;
        EXPECT_EQ(IsStoryEnding(type), ending) << value;
    }
    EXPECT_EQ(ToString(ARCHIVE_TYPE::LUCKY_NUMBER), "LUCKY_NUMBER");
    EXPECT_EQ(ToString(static_cast<ARCHIVE_TYPE>(ARCHIVE_TYPE_COUNT)), "");
}

}  // namespace
}  // namespace Vorlund::Brackwater
