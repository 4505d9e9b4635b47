#pragma once
#include <string_view>

#include "levels/common/DelayedFail.h"

namespace Vorlund::Brackwater {

// The jump falls short and the hero drops into the gorge.
class C50Controller final : public DelayedFail {
public:
    static constexpr float FAIL_DELAY = 1.5f;
    static constexpr std::string_view FAIL_CODE = "50abyss";
    static constexpr std::string_view CAPTION = "CAPTION_C50";

    C50Controller() : DelayedFail(FAIL_DELAY, FAIL_CODE, CAPTION) {}
};

}  // namespace Vorlund::Brackwater
