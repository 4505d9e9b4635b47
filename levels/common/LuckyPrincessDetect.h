#pragma once
#include "levels/common/LuckySpotDetect.h"

namespace Vorlund::Brackwater {

// The chief's daughter as a lucky spot.
class LuckyPrincessDetect final : public LuckySpotDetect {
public:
    LuckyPrincessDetect() : LuckySpotDetect(LUCKY_NUMBER::LUCKY_PRINCESS) {}
};

}  // namespace Vorlund::Brackwater
