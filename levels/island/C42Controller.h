#pragma once
#include <string_view>

#include "levels/common/DelayedFail.h"

namespace Vorlund::Brackwater {

// The natives tie the hero up for good.
class C42Controller final : public DelayedFail {
public:
    static constexpr float FAIL_DELAY = 1.5f;
    static constexpr std::string_view FAIL_CODE = "42tie";
    static constexpr std::string_view CAPTION = "CAPTION_C42";

    C42Controller() : DelayedFail(FAIL_DELAY, FAIL_CODE, CAPTION) {}
};

}  // namespace Vorlund::Brackwater
