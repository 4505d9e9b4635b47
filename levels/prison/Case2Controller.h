#pragma once
#include "levels/common/DelayedBoard.h"

namespace Vorlund::Brackwater {

// A room with a few ways out (the laundry, the back door): the hero looks round, then the
// board offers them.
class Case2Controller final : public DelayedBoard {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Case2Controller() : DelayedBoard(BOARD_DELAY) {}
};

}  // namespace Vorlund::Brackwater
