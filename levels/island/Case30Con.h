#pragma once
#include <string_view>

#include "levels/common/DelayedFail.h"

namespace Vorlund::Brackwater {

// His word is an insult in the natives' language.
class Case30Con final : public DelayedFail {
public:
    static constexpr float FAIL_DELAY = 3.0f;
    static constexpr std::string_view FAIL_CODE = "dis";
    static constexpr std::string_view CAPTION = "CASE30_CAPTION";

    Case30Con() : DelayedFail(FAIL_DELAY, FAIL_CODE, CAPTION) {}
};

}  // namespace Vorlund::Brackwater
