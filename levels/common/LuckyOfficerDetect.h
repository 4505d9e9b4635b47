#pragma once
#include "levels/common/LuckySpotDetect.h"

namespace Vorlund::Brackwater {

// The officer's cap on its hook behind the office.
class LuckyOfficerDetect final : public LuckySpotDetect {
public:
    LuckyOfficerDetect() : LuckySpotDetect(LUCKY_NUMBER::LUCKY_OFFICER) {}
};

}  // namespace Vorlund::Brackwater
