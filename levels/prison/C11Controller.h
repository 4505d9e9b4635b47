#pragma once
#include "levels/common/DelayedBoard.h"

namespace Vorlund::Brackwater {

// A short look round, then the board.
class C11Controller final : public DelayedBoard {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    C11Controller() : DelayedBoard(BOARD_DELAY) {}
};

}  // namespace Vorlund::Brackwater
