#pragma once
#include <cstdint>

namespace Vorlund::Brackwater {

// The action a result panel holds back while an interstitial plays.
enum class TAP_TYPE : int32_t { NOTHING = 0, RETRY = 1, RETRY_FROM_START = 2, MAP = 3, ACHIEVEMENT = 4, HOME = 5 };

}  // namespace Vorlund::Brackwater
