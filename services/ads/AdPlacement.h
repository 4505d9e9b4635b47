#pragma once
#include <cstdint>
#include <string>

namespace Vorlund::Ads {

// What the mediation service delivers with a reward: the placement the video was shown at
// and the reward configured for it.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int32_t rewardAmount = 0;
};

}  // namespace Vorlund::Ads
