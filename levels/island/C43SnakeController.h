#pragma once
#include <string_view>

#include "levels/common/DelayedFail.h"

namespace Vorlund::Brackwater {

// The vine he grabs is a big snake.
class C43SnakeController final : public DelayedFail {
public:
    static constexpr float FAIL_DELAY = 1.5f;
    static constexpr std::string_view FAIL_CODE = "43SNAKE";
    static constexpr std::string_view CAPTION = "CAPTION_C49";

    C43SnakeController() : DelayedFail(FAIL_DELAY, FAIL_CODE, CAPTION) {}
};

}  // namespace Vorlund::Brackwater
