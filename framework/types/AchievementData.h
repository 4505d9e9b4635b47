#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// One achievement's configuration, made as game content. Pictures are sprite names.
class AchievementData {
public:
    struct Hint {
        std::string hintImage;
        std::string description;
    };
    struct Level {
        int32_t count = 0;
        int32_t reward = 0;
        std::string description;
    };

    ARCHIVE_TYPE type = ARCHIVE_TYPE::BACKDOOR_ENDING;
    std::string title;
    std::string description;
    int32_t reward = 0;  // money paid when claimed
    int32_t count = 0;   // target of a levelled achievement
    bool hasLevel = false;
    std::string logo;
    std::vector<Hint> hints;
    std::vector<Level> levels;
};

}  // namespace Vorlund::Brackwater
