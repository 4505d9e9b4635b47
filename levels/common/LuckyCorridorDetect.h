#pragma once
#include "levels/common/LuckySpotDetect.h"

namespace Vorlund::Brackwater {

// The lucky floor tile of the corridor.
class LuckyCorridorDetect final : public LuckySpotDetect {
public:
    LuckyCorridorDetect() : LuckySpotDetect(LUCKY_NUMBER::LUCKY_CORRIDOR) {}
};

}  // namespace Vorlund::Brackwater
