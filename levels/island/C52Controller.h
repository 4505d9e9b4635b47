#pragma once
#include <string_view>

#include "levels/common/DelayedFail.h"

namespace Vorlund::Brackwater {

// The pit on the path is the natives' trap.
class C52Controller final : public DelayedFail {
public:
    static constexpr float FAIL_DELAY = 1.5f;
    static constexpr std::string_view FAIL_CODE = "52hole";
    static constexpr std::string_view CAPTION = "CAPTION_C52";

    C52Controller() : DelayedFail(FAIL_DELAY, FAIL_CODE, CAPTION) {}
};

}  // namespace Vorlund::Brackwater
